/*
 * Compares the conversation in the code with the table of recordings by turning both into rows of
 * text. scripted() gives each exchange's line and then its answers, and recorded() reads the table
 * from top to bottom, so the order of rows counts as well as their content.
 */
#include "scenes/story/conversation_script.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace wedding {
namespace {

std::string describe(std::string_view file, std::string_view speaker, double seconds) {
    // Two decimals let times be compared as text: 2.5 in the table and 2.50 in the script both
    // give 2.50.
    return fmt::format("{} | {} | {:.2f}", file, speaker, seconds);
}

std::vector<std::string> scripted() {
    std::vector<std::string> rows;
    const auto add = [&](const Speech& speech, Speaker speaker) {
        rows.push_back(
            describe(speech.voiceFile(), speaker == Speaker::Bride ? "bride" : "groom", speech.duration.count()));
    };
    for (const Exchange& exchange : conversationScript()) {
        add(exchange.line, exchange.speaker);
        for (const Answer& answer : exchange.answers) add(answer.speech, exchange.answerer());
    }
    return rows;
}

std::vector<std::string> recorded() {
    std::ifstream table(WEDDING_SOURCE_DIR "/sound/voices/conversation.tsv");
    std::vector<std::string> rows;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream fields(line);
        std::string file, speaker, mood, limit;
        // Fields are taken by position, so mood is read although it is not compared; without it,
        // limit would receive the mood.
        for (std::string* field : {&file, &speaker, &mood, &limit}) std::getline(fields, *field, '\t');
        rows.push_back(describe(file, speaker, std::stod(limit)));
    }
    return rows;
}

// The sound tests hold each recording to its row of the table; this holds the table to the game.
TEST(ConversationScript, IsWhatWasRecordedInTheSameVoicesAndTimes) {
    EXPECT_THAT(scripted(), testing::ElementsAreArray(recorded()));
}

}  // namespace
}  // namespace wedding
