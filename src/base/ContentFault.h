#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace pennant {

/// A mismatch between code and content.
struct ContentFault {
    /// An image, text or sound is often named by the server, so its absence may be the answer's doing.
    enum class Kind { Structure, MissingAsset };

    Kind kind = Kind::Structure;
    std::string message;
};

/// Logs the fault and hands it to the innermost ContentFaultRecorder, if there is one. The game carries on.
void reportContentFault(ContentFault fault);

/// Reports a required child, member, timeline, callback or binding that is not there.
template <class... Args>
void contentFault(fmt::format_string<Args...> pattern, Args&&... args) {
    reportContentFault({ContentFault::Kind::Structure, fmt::format(pattern, std::forward<Args>(args)...)});
}

/// Reports an image, text or sound that is not there.
template <class... Args>
void missingAsset(fmt::format_string<Args...> pattern, Args&&... args) {
    reportContentFault({ContentFault::Kind::MissingAsset, fmt::format(pattern, std::forward<Args>(args)...)});
}

/// Collects the faults reported while it exists, so that a test or the driver can fail on them.
class ContentFaultRecorder {
public:
    ContentFaultRecorder();
    ContentFaultRecorder(const ContentFaultRecorder&) = delete;
    ContentFaultRecorder& operator=(const ContentFaultRecorder&) = delete;
    ~ContentFaultRecorder();

    /// The faults since the last call.
    std::vector<ContentFault> take();

private:
    friend void reportContentFault(ContentFault fault);

    ContentFaultRecorder* outer_;
    std::vector<ContentFault> faults_;
};

}  // namespace pennant
