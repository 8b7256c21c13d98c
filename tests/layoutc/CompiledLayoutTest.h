/*
 * Builds a small project tree under the test's folder, compiles it with the layout compiler and
 * reads the results back as nodes. A test writes sources, builds, then reads; `load` does all
 * three for a single layout. The compiler and the reader share `library_`, so they agree on the
 * node types, which have to be registered before either runs.
 */
#pragma once

#include "base/Files.h"
#include "stage/FileSearch.h"
#include "stage/layout/Bindings.h"
#include "stage/layout/LayoutReader.h"
#include "tests/support/PictureTest.h"
#include "tools/layoutc/Project.h"
#include "widget/NodeTypes.h"

namespace pennant {

/// Compiles sources of the test's own together with the theme and the stock components, and loads the result.
class CompiledLayoutTest : public PictureTest {
protected:
    static constexpr Size kScreen{1000, 600};

    CompiledLayoutTest() {
        registerWidgetTypes(library_);
        const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        std::filesystem::create_directories(folder() / "assets");
        std::filesystem::create_directories(folder() / "package/packaging");
        std::filesystem::copy(PENNANT_ASSETS "/common", folder() / "assets/common");
        std::filesystem::copy(programs / "package/packaging/ui", folder() / "package/packaging/ui");
    }

    void write(const std::string& name, std::string_view source) const {
        ASSERT_TRUE(writeFile(folder() / "assets/test" / name, source));
    }

    layoutc::BuildReport build() const { return project().build(); }

    /// Writes the headers of tag names into "tags/".
    layoutc::BuildReport writeTagHeaders() const { return project().writeTagHeaders(); }

    // Each call makes a new Project over the same folders, so what a later build knows of an
    // earlier one has to come from the files there.
    layoutc::Project project() const {
        const layoutc::Folders folders{folder() / "assets", folder() / "package", folder() / "package",
                                       folder() / "icons",  folder() / "ledger",  folder() / "tags"};
        EXPECT_TRUE(writeFile(folders.iconNames, "$fa-var-times: \"\\f00d\";"));
        return layoutc::Project(folders, library_);
    }

    Node* read(const std::string& path, int language = 0, Size parentSize = kScreen) {
        return LayoutReader(library_, language).read(path, &bind_, parentSize);
    }

    /// Compiles and loads "main.ccbi", whose content is `body`; `others` are more layouts or components.
    Node* load(std::string_view body, std::string_view others = {}) {
        // `others` come first in the same file. Each call overwrites main.xml, so a second `load`
        // in a test replaces the first layout.
        write("main.xml", fmt::format("<layouts>{}<layout path='main.ccbi'>{}</layout></layouts>", others, body));
        // Does not stop the test, so `read` still runs after a failed build.
        EXPECT_THAT(build().errors, testing::IsEmpty());
        return read("main.ccbi");
    }

    LoaderLibrary library_;
    Bindings bind_{this};
};

}  // namespace pennant
