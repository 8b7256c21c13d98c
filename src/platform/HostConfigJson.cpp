/*
 * Fills a HostConfig by asking the JSON for each field under the field's own name, so renaming a
 * key here breaks existing configurations.
 */
#include "platform/HostConfigJson.h"

namespace pennant {

HostConfig hostConfigFrom(const JSONNode& json) {
    // The designated initialisers have to follow the order in which HostConfig declares its
    // fields.
    return {.serverUrl = json["serverUrl"].asText(),
            .couponUrl = json["couponUrl"].asText(),
            .termsUrl = json["termsUrl"].asText(),
            .layoutSyncUrl = json["layoutSyncUrl"].asText(),
            .appId = json["appId"].asText(),
            .gameNumber = json["gameNumber"].asText(),
            .packageId = json["packageId"].asText(),
            .achievementIds = stringsOf(json["achievementIds"]),
            .developer = json["developer"].asBool(),
            .layoutSyncProject = json["layoutSyncProject"].asText(),
            .layoutSyncAccounts = stringsOf(json["layoutSyncAccounts"])};
}

}  // namespace pennant
