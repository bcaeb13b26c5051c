// metadata.json of a packed log file as every reader takes it: the configurator's loader
// (which the log page shows in the description pane), the viewer's folder list, and the
// description pane filled from the JSON as the viewer does. The pane is made once and
// cleared before every input.
#include "fuzzsupport.h"

#include "logs/logdescriptionwidget.h"
#include "logs/logfile.h"
#include "viewer/packedlog.h"

#include <nlohmann/json.hpp>

namespace {
LogDescriptionWidget *pane = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::initQt(true);
    pane = new LogDescriptionWidget;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Input in(data, size);
    const QByteArray text = in.rest();
    const Fuzz::PostedEventsDelivered delivered;
    pane->clear();
    try {
        const LogSession session = parseMetadata(text);
        pane->setLogHeader(session.header());
        // What was read writes out again.
        (void)metadataJson(session);
    } catch (const LogFileError &) {
        pane->showReadError();
    }

    try {
        (void)PackedLog::listFields(text);
    } catch (const std::exception &) {
        // The list shows "File corrupted".
    }

    nlohmann::json metadata;
    try {
        metadata = PackedLog::parse(text);
    } catch (const std::exception &) {
        return 0;
    }
    pane->setLogMetadata(metadata);
    return 0;
}
