#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Reward.h"

namespace pennant {

struct InBoxMessage {
    explicit InBoxMessage(const JSONNode& json);

    bool hasItems() const { return !itemImgPaths.empty(); }

    int teamGiftId = 0;
    std::int64_t expireDate = 0;
    /// The title.
    std::string content;
    std::string imgPath;
    bool isNew = false;
    std::string body;
    std::string sendDateStr;
    std::string giftIconImgPath;
    /// One for each item that is still to be collected.
    std::vector<std::string> itemImgPaths;
};

/// The user's gifts and messages, and what a gift just collected gave.
struct InBox {
    explicit InBox(const JSONNode& json);

    std::vector<InBoxMessage> gifts;
    std::optional<Reward> reward;
};

}  // namespace pennant
