#pragma once

#include <string>
#include <vector>

#include "screens/developer/DeveloperScene.h"

namespace pennant {

/// Pages through the numbered layouts of one developer's folder, to check their timelines.
class LayoutBrowser : public DeveloperScene {
public:
    bool onTouchBegan(const Touch& touch) override;

protected:
    enum class Kind {
        Plain,
        /// Has buttons that play the further timelines of a page's figure.
        WithPlayerButtons,
        /// A page's timeline turns to the next page when it ends.
        SlideShow,
    };

    LayoutBrowser(const std::string& owner, const std::string& layoutName, Kind kind);

private:
    struct Page {
        int number;
        View node;
    };

    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    /// Empty when there are no pages.
    View page() const;
    void showPage(std::size_t index);
    void turn(int step);
    void replayFigures();
    void onClickedNumber(int number);
    void playFigureTimeline(int index);
    void onPageEnded(const Node* sender);

    std::string folder_;
    Kind kind_;
    View settings_;
    View firstNumber_;
    View pageCount_;
    View fileName_;
    View holder_;
    std::vector<Page> pages_;
    std::size_t current_ = 0;
};

struct TestSceneMiro : LayoutBrowser {
    TestSceneMiro() : LayoutBrowser("wesk", "TestSceneMiro.ccbi", Kind::WithPlayerButtons) {}
};

struct TestSceneBebo : LayoutBrowser {
    TestSceneBebo() : LayoutBrowser("bebo", "TestSceneBebo.ccbi", Kind::WithPlayerButtons) {}
};

struct TestSceneNeem : LayoutBrowser {
    TestSceneNeem() : LayoutBrowser("neem", "TestSceneNeem.ccbi", Kind::SlideShow) {}
};

struct TestSceneJutt : LayoutBrowser {
    TestSceneJutt() : LayoutBrowser("jutt", "TestSceneJutt.ccbi", Kind::Plain) {}
};

}  // namespace pennant
