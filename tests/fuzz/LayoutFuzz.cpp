// Reads any bytes as a compiled layout file, with every node type the game registers.
#include <cstdint>
#include <string_view>

#include "stage/Node.h"
#include "stage/layout/LayoutReader.h"
#include "stage/layout/NodeLoader.h"
#include "tests/fuzz/Quiet.h"
#include "widget/NodeTypes.h"

namespace {

using namespace pennant;

constexpr Size kScreen{960, 640};

// The library is built on the first call and reused for later inputs. It is never deleted, so
// nothing is torn down at exit.
const LoaderLibrary& library() {
    static LoaderLibrary* const library = [] {
        auto* types = new LoaderLibrary;
        registerWidgetTypes(*types);
        return types;
    }();
    return *library;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Quiet quiet;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (int language = 0; language < 2; ++language) {
        // The two passes use languages 0 and 3. `root` goes at the end of each pass, before
        // `quiet` drops the faults and drains the pool.
        LayoutReader reader(library(), language * 3);
        const Ref<Node> root(reader.readBytes(bytes, "fuzz.ccbi", nullptr, kScreen));
    }
    return 0;
}
