/*
 * Logs each fault and stores it in the recorder made last, if one exists.
 */
#include "base/ContentFault.h"

#include <utility>

#include "base/Log.h"

namespace pennant {
namespace {

ContentFaultRecorder* innermostRecorder = nullptr;

}  // namespace

void reportContentFault(ContentFault fault) {
    logError("content fault: {}", fault.message);
    if (innermostRecorder) innermostRecorder->faults_.push_back(std::move(fault));
}

// Recorders form a chain: this one remembers its predecessor and the destructor restores it, so
// they must end in reverse order of their making.
ContentFaultRecorder::ContentFaultRecorder() : outer_(std::exchange(innermostRecorder, this)) {}

ContentFaultRecorder::~ContentFaultRecorder() {
    innermostRecorder = outer_;
}

std::vector<ContentFault> ContentFaultRecorder::take() {
    return std::exchange(faults_, {});
}

}  // namespace pennant
