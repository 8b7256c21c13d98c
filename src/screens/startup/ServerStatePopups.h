#pragma once

#include <string>

#include "shell/Popup.h"

namespace pennant {

class Trackable;
struct CheckServer;
struct UpdateInfo;

/// For an answer so damaged that the screen cannot go on: the connection-error popup, whose Retry signs in afresh
/// from the title. It lapses with `owner`.
void offerFreshSignIn(Trackable* owner);

/// A scrolling notice from the server, after which the game cannot go on.
class ServerNoticePopup : public Popup {
protected:
    /// The layout's headings.
    enum class Kind { Maintenance, Update };

    ServerNoticePopup(Kind kind, std::string notice);
    /// Ends the game.
    virtual void onClickedOK();

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onBackKey() override { onClickedOK(); }

    Kind kind_;
    std::string notice_;
    View heading_;
    View scroll_;
};

/// The server is down for maintenance.
class CheckServerPopup : public ServerNoticePopup {
public:
    explicit CheckServerPopup(const CheckServer& maintenance);
};

/// This version is too old; OK leads to the store.
class UpdateInfoPopup : public ServerNoticePopup {
public:
    explicit UpdateInfoPopup(const UpdateInfo& update);

private:
    void onClickedOK() override;

    std::string updateUrl_;
};

/// The account is in use on another device: sign in again, or leave.
class MultiDeviceErrorPopup : public Popup {
public:
    MultiDeviceErrorPopup();

    /// Ends the game.
    void closePopup() override;

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onClickedOkBtn();

    View message_;
};

}  // namespace pennant
