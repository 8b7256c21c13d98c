#pragma once

#include <string>

#include "base/Msg.h"
#include "shell/LayoutOwner.h"

namespace pennant {

/// Shows that the game is waiting, and swallows every touch meanwhile. Each scene has its own, which counts the
/// waits that begin and end on the message bus.
class Indicator : public LayoutOwner, public MsgListenerProtocol {
public:
    enum class Type { Spinner, Popup };

    static constexpr int kTag = 50001;
    static constexpr int kZOrder = 2000;
    static constexpr int kTouchPriority = -2000;

    /// Adds a new indicator to a scene, or to a popup that must show its own.
    static Indicator* addTo(Node& parent);
    /// The running scene's indicator, or null.
    static Indicator* sharedIndicator();
    static bool isWaiting();

    Indicator();

    /// Takes effect at once while a wait is shown. Unknown types are ignored.
    void setType(Type type);
    /// The two lines of the popup form.
    void setIndicatorLabel(const std::string& line);
    void setGameTipLabel(const std::string& line);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch&) override { return isVisible(); }
    void process(const Msg& message) override;

private:
    /// Shows the indicator of the type; its animation begins after `delay` seconds.
    void start(float delay);
    void stop();

    Type type_ = Type::Spinner;
    int waits_ = 0;
    Ref<Node> spinner_;
    Ref<Node> dim_;
};

}  // namespace pennant
