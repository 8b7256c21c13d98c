#include <CLI/CLI.hpp>

#include "tools/layoutc/Project.h"
#include "widget/NodeTypes.h"

int main(int argc, char** argv) {
    layoutc::Folders folders;
    CLI::App app("Compiles the layouts and text tables of an assets folder.");
    app.add_option("sources", folders.sources, "The assets folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--package", folders.package, "Where the files that ship with the program go")->required();
    app.add_option("--server", folders.server, "Where the downloaded files go")->required();
    app.add_option("--icons", folders.iconNames, "The icon font's list of names")->required();
    app.add_option("--ledger", folders.ledger, "Where to note what is up to date");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }

    pennant::LoaderLibrary nodeTypes;
    pennant::registerWidgetTypes(nodeTypes);
    const layoutc::BuildReport report = layoutc::Project(folders, nodeTypes).build();
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    return report.errors.empty() ? 0 : 1;
}
