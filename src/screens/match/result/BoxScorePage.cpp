/*
 * Fills the box-score page from a game's result: for each club a tab with its logo and name, and a
 * list with a batting table, batting notes, a pitching table and pitching notes. battingTable()
 * and pitchingTable() supply rows of finished text, BoxScoreRecordController supplies the note
 * lines, and ClubSheet turns both into layout rows. Rows are appended from top to bottom, so the
 * order of the calls is the order on the page. showBoxScoreOf() later switches between the two
 * filled lists.
 */
#include <fmt/format.h>

#include <cmath>

#include "layouts/match/box_score.h"
#include "screens/match/result/BoxScoreRecordController.h"
#include "screens/match/result/BoxScoreTable.h"
#include "screens/match/result/ResultPages.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/LayoutOwner.h"
#include "stage/Label.h"
#include "widget/QorClippingScrollNode.h"
#include "widget/QorCompositeLabel.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

constexpr TextId kDoubles{210}, kTriples{211}, kHomeRuns{212}, kRunsBattedIn{213}, kSacrificeFlies{214};
constexpr TextId kDoublePlays{215}, kTwoOutRuns{216}, kScoringPosition{217}, kLeftOnBase{218}, kSteals{219};
constexpr TextId kCaughtStealing{220}, kBattersFaced{221}, kHitBatters{222}, kGroundAndFlyOuts{223};
constexpr TextId kBattingNotes{224}, kPitchingNotes{225};

constexpr Color kOwnClubColor{253, 215, 43};
constexpr Color kOtherClubColor = kWhite;
// The width one blank is taken to have when a note is indented behind its title.
constexpr float kBlankWidth = 5;
// Taken off the row's width to give the width in which a note wraps.
constexpr float kNoteMargins = 60;
constexpr Size kGapAfterNotes{1, 15};

namespace Head = layouts::BoxScoreHead;
namespace Row = layouts::BoxScoreRow;
namespace Totals = layouts::BoxScoreTotals;
namespace NoteRow = layouts::BoxScoreNote;
namespace Tab = layouts::BoxScoreScene;

// An empty line means that there is nothing to report, and addNotes() leaves the note out.
struct Note {
    TextId title;
    std::string line;
};

// A figure's position in the list is the tag of its label, so the order of the columns in the
// tables and the tags in the layouts have to change together. A batting row has 6 game and 4
// season figures, a pitching row 7 and 3, so both fill labels 0 to 9.
void fillFigures(View labels, const std::vector<std::string>& figures) {
    for (int column = 0; const std::string& figure : figures) labels.label(column++).setText(figure);
}

/// Appends one club's tables and notes to its list.
class ClubSheet {
public:
    ClubSheet(LayoutOwner& owner, View flow, TeamType side) : owner_(owner), flow_(flow), side_(side) {}

    void addTable(const BoxScoreTable& table) {
        add("_18").child(Head::kCategory).select(table.category);
        for (int index = 0; const BoxScoreTable::Row& player : table.rows) {
            const View row = add("_19");
            // The case name is the side's number followed by 0 or 1 in turn: a side with the value
            // 1 gets "10", "11", "10". The names depend on the numeric values of TeamType.
            row.child(Row::kStyle).select(fmt::format("{}{}", static_cast<int>(side_), index++ % 2));
            // The name is fitted to the width of a separate node in the row, so the room for it is
            // set in the layout and not here.
            QorUtils::wordWrap(row.label(Row::kPlayer, Row::kName).as<Label>(), player.name,
                               row.child(Row::kNameRoom).size().width, QorUtils::WrapMode::Ellipsis);
            row.label(Row::kPlayer, Row::kPosition).setText(player.position);
            fillFigures(row.child(Row::kFigures), player.figures);
            row.child(Row::kCategory).select(table.category);
        }
        const View totals = add("_20");
        totals.child(Totals::kStyle).select(side_);
        // Totals cover the game columns alone, so these labels are fewer than those of a player's
        // row.
        fillFigures(totals.child(Totals::kFigures), table.totals);
        add("line");
    }

    void addNotes(TextId heading, std::initializer_list<Note> notes) {
        // The heading is a note with an empty line. It is written even when all the notes below it
        // are left out.
        addNote(text(heading), "");
        for (const Note& note : notes) {
            if (!note.line.empty()) addNote(text(note.title) + " : ", note.line);
        }
        flow_.add(make<Node>()).setSize(kGapAfterNotes);
    }

private:
    View add(const char* layout) {
        return owner_.addRow(flow_, fmt::format("server/ccbi/ui_league_result/{}.ccbi", layout));
    }

    /// The line begins behind its title and wraps below it.
    void addNote(const std::string& heading, const std::string& line) {
        const View row = add("_21");
        const View title = row.label(NoteRow::kTitle).setText(heading);
        const View detail = row.label(NoteRow::kDetail);
        // Title and detail are separate labels, so blanks at the start of the detail keep its
        // first line clear of the title. A title 52 wide gives 52 / 5 = 10.4, rounded up to 11
        // blanks; rounding down would let the two overlap.
        const std::string indent(static_cast<std::size_t>(std::ceil(title.size().width / kBlankWidth)), ' ');
        detail.setSize({row.size().width - kNoteMargins, 0}).setText(indent + line);
        // Read only after the width and the text are set, since the number of wrapped lines
        // decides it. The row then takes this height.
        const float height = detail.size().height;
        row.setSize({row.size().width, height});
        detail.setPosition({detail.position().x, height / 2});
        // Keeps the title level with the first line of a wrapped detail. In a row 60 high with a
        // title 20 high, the detail is placed at 30 and the title at 50.
        title.setPosition({detail.position().x, height - title.size().height / 2});
    }

    LayoutOwner& owner_;
    View flow_;
    TeamType side_;
};

void applyBoxScoreList(LayoutOwner& owner, View flow, const GameResult& result, TeamType side) {
    using Steal = BoxScoreRecordController::Steal;
    const GameSide& club = result.side(side);
    const BoxScoreStats& stats = club.boxScore;
    // Keeps references into `result`, which therefore has to outlive it.
    const BoxScoreRecordController write(result, side);
    ClubSheet sheet(owner, flow, side);

    sheet.addTable(battingTable(club));
    // Kinds without records come back empty and vanish from the list. The runners left on base are
    // a plain number, so that note is there even at 0.
    sheet.addNotes(kBattingNotes, {{kDoubles, write.getRecord2B3B(stats.hit2bs)},
                                   {kTriples, write.getRecord2B3B(stats.hit3bs)},
                                   {kHomeRuns, write.getRecordHR(stats.hrs)},
                                   {kRunsBattedIn, write.getRecordRbi(stats.rbis)},
                                   {kSacrificeFlies, write.getRecordDefault(stats.sfs)},
                                   {kDoublePlays, write.getRecordDefault(stats.gidps)},
                                   {kTwoOutRuns, write.getRecordDefault(stats.out2Rbis)},
                                   {kSteals, write.getRecordSBCS(stats.sbs, Steal::Safe)},
                                   {kCaughtStealing, write.getRecordSBCS(stats.css, Steal::Caught)},
                                   {kScoringPosition, write.getRecordTeamRISP(stats.teamRisp)},
                                   {kLeftOnBase, std::to_string(stats.teamLobCnt)}});
    sheet.addTable(pitchingTable(club));
    sheet.addNotes(kPitchingNotes, {{kBattersFaced, write.getRecordDefault(stats.bfs)},
                                    {kHitBatters, write.getRecordHBP(stats.hbps)},
                                    {kGroundAndFlyOuts, write.getRecordGOutFOut(stats.gfOuts)}});
    // Comes last, when the list has all its rows.
    refreshList(flow);
}

// A tab has several looks as children. Each one that holds a composite label gets the same logo
// and name, and the others are passed over.
void applyBoxScoreTab(View tab, const GameTeam& team, bool isMine) {
    for (const View& look : tab.children()) {
        const View line = look.find(0);
        if (!line.tryAs<QorCompositeLabel>()) continue;
        TeamController::setTeamCodeSprite(line.child(Tab::kLogo), team.teamCode, TeamLogoType::XS);
        line.label(Tab::kClubName).setText(team.teamName).setColor(isMine ? kOwnClubColor : kOtherClubColor);
    }
}

}  // namespace

// The user's side affects only the colour of the club name on the tab; both lists are filled in
// the same way.
void applyBoxScore(LayoutOwner& owner, View page, const GameResult& result, TeamType myTeamType) {
    for (const TeamType side : {TeamType::Away, TeamType::Home}) {
        applyBoxScoreList(owner, page.member(side == TeamType::Away ? "pCcbiAwayFlowLayer" : "pCcbiHomeFlowLayer"),
                          result, side);
        applyBoxScoreTab(page.member("pCcbiBtnTab").child(side), result.side(side).team, side == myTeamType);
    }
}

// `teamType` is the number of the case to show. The list inside is reset on each call, and a case
// without a scroll node is shown as it is.
void showBoxScoreOf(View page, int teamType) {
    if (auto* list = page.member("pCcbiTabSwitch").select(teamType).child(0).as<QorClippingScrollNode>()) list->reset();
}

}  // namespace pennant
