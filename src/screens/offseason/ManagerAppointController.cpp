/*
 * Decides where the club stands with its manager and which texts go with it. The constructor
 * settles the type once, and a table row for that type supplies the captions and messages. sign
 * records a contract, after which successor and message answer differently, while the type stays
 * as it was at the start of the talk.
 */
#include "screens/offseason/ManagerAppointController.h"

#include "base/Find.h"
#include "base/Json.h"

namespace pennant {
namespace {

constexpr TextId kHireNobody{154};
constexpr TextId kExtendContract{155};
constexpr TextId kKeepManager{156};
constexpr TextId kFirstManagerLeaves{158};
constexpr TextId kPostIsVacant{159};
constexpr TextId kContractServed{160};
constexpr TextId kContractRuns{161};
constexpr TextId kInterimStays{162};
constexpr TextId kInterimTakesOver{163};
constexpr TextId kWithoutManager{165};
constexpr TextId kReplaceInterim{166};
constexpr TextId kReplaceOrExtend{167};
constexpr TextId kReadyToLead{168};
constexpr TextId kExtended{169};
constexpr TextId kAppointed{170};

struct Script {
    TextId firstChoice;
    TextId choiceMessage;
    TextId candidatesMessage;
    TextId decision;
    // Empty where the message already on screen should stay after the decision.
    std::optional<TextId> decisionMessage;
};

/// By AppointType.
constexpr Script kScripts[] = {
    {kHireNobody, kFirstManagerLeaves, kWithoutManager, kInterimTakesOver, kWithoutManager},
    {kHireNobody, kPostIsVacant, kReplaceInterim, kInterimStays, kWithoutManager},
    {kExtendContract, kContractServed, kReplaceOrExtend, kInterimTakesOver, std::nullopt},
    {kKeepManager, kContractRuns, kReadyToLead, kKeepManager, kReadyToLead},
};

const Script& scriptOf(AppointType type) {
    // The enum's value is the row number, so the rows must keep the order of AppointType and a new
    // type needs its own row.
    return kScripts[static_cast<int>(type)];
}

}  // namespace

ManagerAppointController::ManagerAppointController(const JSONNode& league)
    : current(league["teamManager"]), candidates(listOf<ManagerCandidate>(league["managerList"])) {
    const int managerId = currentManager().managerId;
    // The two special ids are tested first, so service time matters only for a regular manager.
    // Season 2 of 3 is still under contract; season 3 of 3 counts as served.
    type = managerId == kFirstManagerId     ? AppointType::FirstManager
           : managerId == kInterimManagerId ? AppointType::Interim
           : checkServiceTime()             ? AppointType::UnderContract
                                            : AppointType::ContractServed;
}

const ManagerCandidate* ManagerAppointController::findCandidate(int managerId) const {
    return findBy(candidates, managerId, &ManagerCandidate::managerId);
}

// Signing someone else leaves `current` alone; the newcomer is then found through successor.
void ManagerAppointController::sign(Contract contract) {
    signedContract = contract;
    if (contract.managerId != currentManager().managerId) return;
    current.playSeason = 1;
    current.contractServiceTime = contract.seasons;
}

// Null also when the signed id isn't among the candidates. The pointer leads into `candidates` and
// is good only until that list is replaced.
const ManagerCandidate* ManagerAppointController::successor() const {
    const bool isChanged = signedContract && signedContract->managerId != currentManager().managerId;
    return isChanged ? findCandidate(signedContract->managerId) : nullptr;
}

TextId ManagerAppointController::firstChoice() const {
    return scriptOf(type).firstChoice;
}

TextId ManagerAppointController::decision() const {
    return scriptOf(type).decision;
}

// The arguments' order must match the slots of the texts: the choice page passes seasons played
// and agreed, the candidates page puts the name in front.
std::optional<ManagerAppointController::Message> ManagerAppointController::message(AppointMode mode) const {
    const Script& script = scriptOf(type);
    const ManagerCandidate manager = currentManager();
    const std::string played = std::to_string(current.playSeason);
    const std::string agreed = std::to_string(current.contractServiceTime);

    if (mode == AppointMode::Choice) return Message{script.choiceMessage, {played, agreed}};
    if (mode == AppointMode::Candidates) return Message{script.candidatesMessage, {manager.name, played, agreed}};
    if (!signedContract) {
        if (!script.decisionMessage) return std::nullopt;
        return Message{*script.decisionMessage, {manager.name}};
    }
    // Only a manager whose contract had run out can be extended; any other signing reads as an
    // appointment.
    if (type == AppointType::ContractServed && signedContract->managerId == manager.managerId)
        return Message{kExtended, {manager.name, std::to_string(signedContract->seasons)}};
    return Message{kAppointed};
}

}  // namespace pennant
