/*
 * Reads the folders from the command line, then has a Project either write the tag headers alone
 * or run the whole build. The exit status is 0 for success or help, 1 when the report holds errors
 * and 2 for unusable arguments.
 */
#include <CLI/CLI.hpp>

#include "tools/layoutc/Project.h"
#include "widget/NodeTypes.h"

int main(int argc, char** argv) {
    layoutc::Folders folders;
    CLI::App app("Compiles the layouts and text tables of an assets folder.");
    app.add_option("sources", folders.sources, "The assets folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--icons", folders.iconNames, "The icon font's list of names")->required();
    auto* tags = app.add_option("--tags", folders.tagHeaders,
                                "Only write the headers of the tags that layouts name, into this folder");
    app.add_option("--package", folders.package, "Where the files that ship with the program go")->excludes(tags);
    app.add_option("--server", folders.server, "Where the downloaded files go")->excludes(tags);
    app.add_option("--ledger", folders.ledger, "Where to note what is up to date")->excludes(tags);
    try {
        app.parse(argc, argv);
        // These two cannot be marked as required, because --tags excludes them. Throwing inside
        // the try gives a missing one the same treatment as CLI11's own errors.
        for (const auto& [name, folder] : {std::pair{"--package", folders.package}, {"--server", folders.server}}) {
            if (!*tags && folder.empty()) throw CLI::RequiredError(name);
        }
    } catch (const CLI::ParseError& error) {
        // Help exits with 0; CLI11's various error codes all become 2, which keeps them apart from
        // a failed build's 1.
        return app.exit(error) == 0 ? 0 : 2;
    }

    pennant::LoaderLibrary nodeTypes;
    pennant::registerWidgetTypes(nodeTypes);
    layoutc::Project project(folders, nodeTypes);
    const layoutc::BuildReport report = *tags ? project.writeTagHeaders() : project.build();
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    return report.errors.empty() ? 0 : 1;
}
