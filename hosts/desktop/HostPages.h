#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stage/Layer.h"

namespace pennant {

/// One of the desktop's own pages. It takes every touch while it is open.
class HostPage : public Layer {
public:
    using Answer = std::function<void(bool accepted)>;

    HostPage(std::string name, Node* layout, Answer onClosed);

    void close(bool accepted);
    bool onTouchBegan(const Touch&) override { return true; }

private:
    void linkButtons(Node& node);

    Answer onClosed_;
};

/// What the desktop shows over the game in place of a phone's terms, account dialogs and notifications.
namespace HostPages {

/// Opens the page with that layout name; `details` fill its variable texts.
void show(const std::string& name, const std::vector<std::string>& details = {}, HostPage::Answer onClosed = {});
/// Shows a banner for a few seconds.
void notify(const std::string& title, const std::string& message);
/// The newest comes last.
std::vector<HostPage*> openPages();

}  // namespace HostPages

}  // namespace pennant
