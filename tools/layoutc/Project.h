#pragma once

#include <deque>
#include <set>

#include "base/Json.h"
#include "tools/layoutc/Expander.h"
#include "tools/layoutc/Resources.h"

namespace layoutc {

struct Folders {
    std::filesystem::path sources;
    /// Where files go, and images are found, by whether their path begins with "server/".
    std::filesystem::path package;
    std::filesystem::path server;
    std::filesystem::path iconNames;
    /// Notes what each layout was made from. Without it everything is compiled.
    std::filesystem::path ledger;
    /// Where the header of each source's tag names goes, under the source's own path.
    std::filesystem::path tagHeaders;
};

struct BuildReport {
    /// A mistake in one layout does not keep the others from being built.
    std::vector<std::string> errors;
    /// The paths of the layouts that were compiled anew.
    std::vector<std::string> compiled;
};

/// All the layouts and texts under one assets folder.
class Project : private Resources {
public:
    Project(Folders folders, const pennant::LoaderLibrary& nodeTypes);

    /// Compiles the layouts whose inputs changed, writes the language packs, and removes what no source makes any more.
    BuildReport build();
    /// Writes a header for each layout source, with an enum of each of its layouts' tag names; compiles nothing.
    BuildReport writeTagHeaders();

private:
    struct LayoutSource {
        const Element* element;
        const Components* components;
        /// The variables of the loops around it.
        Scope scope;
        /// The namespace of its tag names, when it is not the name of its file.
        std::string names;
    };

    const pennant::LoaderLibrary& nodeTypes() const override { return nodeTypes_; }
    const Theme& theme() const override { return theme_; }
    const TextTable& texts() const override { return texts_; }
    pennant::Size imageSize(const Attribute& path) override;
    void requireFile(const Attribute& path) override;
    Element rootOf(const Attribute& layoutPath) override;

    /// Runs one step, turning its mistake into an entry of the report.
    bool attempt(const std::function<void()>& step);
    void readSources();
    void readSource(const SourceFile& file);
    void findLayouts(const Element& element, const Scope& scope, Components& components);
    /// The root element, followed by the timelines.
    std::vector<Element> expand(const LayoutSource& layout);
    void compile(const std::string& path, const LayoutSource& layout);
    std::filesystem::path outputOf(const std::string& path) const;
    void write(const std::string& path, const pennant::LayoutFile& file);
    /// Only if it changed, so that what includes it is not compiled again for nothing.
    void writeText(const std::filesystem::path& path, const std::string& text);

    Folders folders_;
    const pennant::LoaderLibrary& nodeTypes_;
    std::deque<SourceFile> files_;
    std::deque<Element> documents_;
    std::deque<Components> localComponents_;
    Components components_;
    Theme theme_;
    TextTable texts_;
    pennant::JSONNode lists_;
    std::map<std::string, LayoutSource> layouts_;
    /// Changes with anything that every layout depends on.
    std::string sharedStamps_;
    /// The files that the layout being compiled has read.
    std::set<std::filesystem::path> inputs_;
    BuildReport report_;
};

}  // namespace layoutc
