/*
 * Draws a single layout into a PNG file through an offscreen window. preview sets the folders,
 * sizes and language, reads the layout, applies the --set entries, fills what is still empty with
 * samples, steps the director through the requested time and writes the pixels. The director, the
 * fonts and the file search are shared state, so they are set up before the layout is read.
 * Settings go before samples, because a label or switch that already has a value is left alone by
 * the samples.
 */
#include <CLI/CLI.hpp>

#include "app/AppDelegate.h"
#include "base/ContentFault.h"
#include "base/Files.h"
#include "hosts/desktop/GameOptions.h"
#include "hosts/desktop/Window.h"
#include "stage/ColorLayer.h"
#include "stage/Director.h"
#include "stage/FileSearch.h"
#include "stage/Label.h"
#include "stage/Renderer.h"
#include "stage/Sprite.h"
#include "stage/Timeline.h"
#include "stage/layout/LayoutReader.h"
#include "stage/layout/NodeLoader.h"
#include "widget/ConditionalNodes.h"
#include "widget/NodeTypes.h"
#include "widget/QorGridLayer.h"
#include "widget/QorProgress.h"

namespace pennant {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kSampleCells = 12;
constexpr Rgba kBackdrop{8, 14, 24, 255};

struct PreviewOptions {
    GameOptions game;
    std::string layout;
    std::string picture;
    std::string timeline;
    float seconds = 1;
    // Entries of the form MEMBER or MEMBER=VALUE, taken apart by applySetting.
    std::vector<std::string> settings;
};

int languageIndex(const std::string& code) {
    // Any other code, even an empty one, gives 0. Both the fonts and the LayoutReader get this
    // index, so they agree on the language.
    return code == "KO" ? 1 : code == "JA" ? 2 : code == "TW" ? 3 : 0;
}

/// Stands in for the code that would fill the layout.
void fillWithSamples(Node& node) {
    if (auto* label = dynamic_cast<Label*>(&node); label && label->text().empty()) {
        // Labels wider than eight font sizes get words, others a number: at font size 20, a width
        // of 200 exceeds 160 and gets the name, while 100 gets "42".
        label->setText(label->width() > 8 * label->style().fontSize ? "Harbor City Gulls" : "42");
    } else if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && !sprite->texture()) {
        sprite->setImage("packaging/ui/ring.png");
    } else if (auto* progress = dynamic_cast<QorProgress*>(&node)) {
        // Set without a check, so this replaces whatever percentage the layout gave.
        progress->setPercentage(60);
    } else if (auto* choice = dynamic_cast<vt_switch*>(&node); choice && choice->getSelectedValue().empty()) {
        // Picks the first case's value; a switch without cases stays as it is.
        if (const auto* first = choice->firstChildOfType<vt_switch_case>()) choice->setValue(first->getValue());
    }
    for (Node* child : node.childrenSnapshot()) fillWithSamples(*child);
}

void applySetting(Node& root, const std::string& setting, LayoutReader& reader) {
    // The first '=' splits the setting, so "title=a=b" gives title the value "a=b". Without one,
    // the whole setting is the member's name.
    const std::string member = setting.substr(0, setting.find('='));
    const std::string value = setting.substr(setting.find('=') + 1);
    Node* node = root.descendantByName(member);
    if (!node) throw std::invalid_argument("the layout has no member " + member);
    // Applies to every kind of node, including those that take no value below.
    node->setVisible(true);
    if (auto* choice = dynamic_cast<vt_switch*>(node)) {
        choice->setValue(value);
    } else if (auto* label = dynamic_cast<Label*>(node)) {
        label->setText(value);
    } else if (auto* grid = dynamic_cast<QorGridLayer*>(node)) {
        // The value names a layout, which is read again for each cell so that each is a node of
        // its own. It gets the grid's item size where the root gets the design size.
        for (int cell = 0; cell < kSampleCells; ++cell)
            grid->addChild(reader.read(value, nullptr, grid->getItemSize()));
        grid->refresh();
    }
}

int preview(const PreviewOptions& options) {
    // Declared first and so destroyed last, after the recorder, library, reader and renderer.
    const Window window(options.game.size, Window::Kind::Offscreen);
    // The link leads to the running program, so its folders are found whatever the working
    // directory is.
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    FileSearch::GetInstance()->setFolders(programs / "package", programs / "unpacked");
    const Size frame{static_cast<float>(options.game.size.width), static_cast<float>(options.game.size.height)};
    director().setFrameSize(frame);
    director().setDesignSize(AppDelegate::fitDesignSize(frame));
    Fonts::GetInstance()->setLanguageIndex(languageIndex(options.game.language));

    // Must exist before the layout is read; what it holds at the end decides the exit status.
    ContentFaultRecorder faults;
    LoaderLibrary library;
    registerWidgetTypes(library);
    LayoutReader reader(library, languageIndex(options.game.language));
    Node* root = reader.read(options.layout, nullptr, director().designSize());
    if (!root) return 1;
    for (const std::string& setting : options.settings) applySetting(*root, setting, reader);
    fillWithSamples(*root);

    auto* scene = make<Scene>();
    scene->addChild(make<ColorLayer>(kBackdrop));
    scene->addChild(root);
    director().replaceScene(scene);
    // This frame runs before the timeline starts and does not count towards the --at time.
    director().step(kFrame);
    if (!options.timeline.empty() && !root->timelines()->play(options.timeline))
        throw std::invalid_argument("the layout has no timeline " + options.timeline);
    // Time passes in whole frames, rounded up: 0.02 seconds takes two steps, and 0 takes none.
    for (float time = 0; time < options.seconds; time += kFrame) director().step(kFrame);

    Renderer renderer;
    renderer.record(director());
    renderer.submit();
    if (!writeFile(options.picture, renderer.readPixels().encodePng()))
        throw std::runtime_error("cannot write " + options.picture);
    // Comes after the last use of the director and before the return destroys the window.
    resetSingletons();
    // The picture has been written even if faults were recorded; the status of 1 tells the caller
    // about them.
    return faults.take().empty() ? 0 : 1;
}

}  // namespace
}  // namespace pennant

int main(int argc, char** argv) {
    pennant::PreviewOptions options;
    CLI::App app("Draws one layout, filled with samples, into a PNG file.", "pennant-preview");
    app.add_option("layout", options.layout, "The layout's path, such as server/ccbi/scene/MainScene.ccbi")->required();
    app.add_option("picture", options.picture, "The PNG file to write")->required();
    options.game.addDisplayTo(app);
    app.add_option("--timeline", options.timeline, "A timeline to play");
    app.add_option("--at", options.seconds, "The seconds that pass before the picture is taken");
    app.add_option("--set", options.settings,
                   "Shows a member, with a switch's value, a label's text or the layout of a grid's cells")
        ->type_name("MEMBER[=VALUE]");
    // The options still hold their defaults here and are filled when runProgram parses the
    // arguments, so the lambda must capture them by reference.
    return pennant::runProgram(app, argc, argv, [&] { return pennant::preview(options); });
}
