#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/Manager.h"
#include "services/Texts.h"

namespace pennant {

/// Where the club stands with its manager when the talk begins.
enum class AppointType { FirstManager, Interim, ContractServed, UnderContract };
/// The stages of the talk.
enum class AppointMode { Choice = 1, Answer = 2, Candidates = 4 };

/// The manager question of the off-season: who is in charge, who could be, and what is said about it.
struct ManagerAppointController {
    struct Contract {
        int managerId = 0;
        int seasons = 0;
    };
    /// A text with what goes into its slots.
    struct Message {
        TextId id;
        std::vector<std::string> arguments = {};
    };

    ManagerAppointController() = default;
    explicit ManagerAppointController(const JSONNode& league);

    /// Whether the current manager's contract is still running.
    bool checkServiceTime() const { return current.playSeason < current.contractServiceTime; }
    /// Blank when the answer named none.
    ManagerCandidate currentManager() const { return current.manager ? *current.manager : ManagerCandidate(); }
    const ManagerCandidate* findCandidate(int managerId) const;
    /// Takes the outcome of the contract popups; the current manager's own contract starts afresh.
    void sign(Contract contract);
    /// The candidate who has been signed in the current manager's place, if any.
    const ManagerCandidate* successor() const;

    /// The caption of the choice that brings in nobody new.
    TextId firstChoice() const;
    /// What has been decided, when nobody was signed.
    TextId decision() const;
    /// Nothing where the previous message stays.
    std::optional<Message> message(AppointMode mode) const;

    MyManager current;
    std::vector<ManagerCandidate> candidates;
    AppointType type = AppointType::ContractServed;
    std::optional<Contract> signedContract;
};

}  // namespace pennant
