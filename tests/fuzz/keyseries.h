#pragma once

// A sample series that keeps only the keys the plot would get, so a target can check
// that every parameter's points come out in time order.
#include "packedlog.h"

#include <algorithm>
#include <vector>

namespace Fuzz {

class KeySeries final : public PackedLog::SampleSeries
{
public:
    KeySeries(int parameterCount, quint64 maxPoints)
        : SampleSeries(parameterCount, maxPoints)
        , keys(std::size_t(count()))
    {
    }

    bool inOrder() const
    {
        return std::all_of(keys.begin(), keys.end(),
                           [](const std::vector<double> &k) { return std::is_sorted(k.begin(), k.end()); });
    }

    std::vector<std::vector<double>> keys;

protected:
    void append(double key, uint32_t present, const double *) override
    {
        for (int i = 0; i < count(); ++i) {
            if (present & (uint32_t(1) << i))
                keys[std::size_t(i)].push_back(key);
        }
    }
    void sortByKey(int index) override
    {
        std::vector<double> &k = keys[std::size_t(index)];
        std::stable_sort(k.begin(), k.end());
    }
};

} // namespace Fuzz
