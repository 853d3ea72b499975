#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/prelude.h"

// What the bride and the groom say on the phone. The recordings are made from sound/voices/conversation.tsv, and a test
// holds the two together.
namespace wedding {

enum class Speaker { Bride, Groom };

/// Something that one of them says.
struct Speech {
    std::string_view text;
    /// How long the lips move, whatever the length of the recording.
    Seconds duration;
    /// The words that the recording is named after, where they are not the text.
    std::string_view recordedAs = {};

    std::string voiceFile() const;
};

struct Answer {
    Speech speech;
    bool isRight;
};

/// One of them says a line, and the child picks what the other answers.
struct Exchange {
    Speaker speaker;
    Speech line;
    std::vector<Answer> answers;

    Speaker answerer() const { return speaker == Speaker::Groom ? Speaker::Bride : Speaker::Groom; }
};

/// The exchanges, in order.
std::span<const Exchange> conversationScript();

}  // namespace wedding
