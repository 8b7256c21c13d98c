// Lays out any bytes as rich-text markup, wrapped and unwrapped.
#include <cstdint>
#include <string_view>

#include "tests/fuzz/Quiet.h"
#include "tests/support/FakeHost.h"
#include "widget/RichLabel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pennant;
    // Labels ask the host for the reader's language.
    static FakeHost* const host = new FakeHost;
    (void)host;
    const fuzz::Quiet quiet;
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    const Ref<RichLabel> wrapped(RichLabel::create(markup, 300, Alignment::Left, 280));
    const Ref<RichLabel> unwrapped(
        RichLabel::create(markup, "Noto Sans Bold", 20, {}, 24, 4, 300, Alignment::Right, RichLabel::kNoWrap));
    wrapped->setString(markup);
    return 0;
}
