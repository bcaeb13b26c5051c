#pragma once

// Read-outs of one plotted parameter (or of the time column) over the marked interval.
struct Statistics
{
    double min = 0;
    double max = 0;
    double avg = 0;
    double delta = 0;
    double cursor = 0;
};
