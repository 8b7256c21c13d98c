#pragma once

#include <string>

#include "shell/Popup.h"

namespace pennant {

class JSONNode;

/// Picks one of the four languages, and starts again from the title in it.
class ChangeLanguagePopup : public Popup {
public:
    ChangeLanguagePopup() : Popup("server/ccbi/popup/ChangeLanguagePopup.ccbi") {}

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onClickedOk();

    View buttons_;
    std::string choice_;
};

/// Edits one line of text. An unchanged text only closes the popup, and an empty one is refused.
class TextInputPopup : public Popup {
protected:
    TextInputPopup(std::string layoutPath, std::string initialText);

    void setUp() override;
    virtual void refuseEmpty() = 0;
    virtual void send(const std::string& text) = 0;

private:
    void onClickedSet();

    std::string initialText_;
    View field_;
};

/// Renames the user's club for a price in cash.
class ChangeTeamNamePopup : public TextInputPopup {
public:
    explicit ChangeTeamNamePopup(int price);

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void refuseEmpty() override;
    void send(const std::string& text) override;
    void processRename(const JSONNode& answer);

    int price_;
    View logo_;
    View level_;
    View priceLabel_;
    View cashLabel_;
};

class ChangeTeamGreetingPopup : public TextInputPopup {
public:
    /// `onChanged` gets the greeting that the server has stored.
    ChangeTeamGreetingPopup(std::string greeting, Callback<void(const std::string&)> onChanged);

private:
    void refuseEmpty() override;
    void send(const std::string& text) override;
    void processGreeting(const JSONNode& answer);

    Callback<void(const std::string&)> onChanged_;
};

}  // namespace pennant
