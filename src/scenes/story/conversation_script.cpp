/*
 * Holds the phone conversation as a fixed table and turns a line of it into the name of its
 * recording. conversationScript hands out the ten exchanges in the order in which they are spoken:
 * the groom leads four, the bride three, and the groom the last three. Each exchange pairs one
 * spoken line with the answers to pick from, marked right or wrong. A speech doesn't store its
 * file name; voiceFile derives it from the words, so editing a text also changes the recording
 * that is looked for.
 */
#include "scenes/story/conversation_script.h"

#include <algorithm>

namespace wedding {
namespace {

// These two stand for Answer::isRight, so that the long table below reads without bare booleans.
// More than one answer in an exchange may be right, and each exchange has at least one that is.
constexpr bool kRight = true;
constexpr bool kWrong = false;

}  // namespace

// Strips or replaces the few characters that the recordings' names leave out and keeps the rest,
// commas, exclamation marks and inner dots included. "Hello!" gives "Hello!.mp3". An empty text
// would pass through every step and give just ".mp3".
std::string Speech::voiceFile() const {
    // One line needs recordedAs: its text says "theatres" while its recording is named with
    // "theaters".
    std::string name{recordedAs.empty() ? text : recordedAs};
    // Takes off one leading space at most, which the line about cuisines has. The displayed text
    // keeps it.
    if (name.starts_with(' ')) name.erase(0, 1);
    if (name.ends_with('.')) name.pop_back();
    // A question mark isn't allowed in file names on Windows. "Hi Sumavi, guess who?" becomes "Hi
    // Sumavi, guess who_.mp3".
    std::ranges::replace(name, '?', '_');
    return name + ".mp3";
}

std::span<const Exchange> conversationScript() {
    using enum Speaker;
    // Built on the first call and kept until the program ends, so the returned span and the
    // exchanges in it stay valid for callers that hold on to them. The last exchange offers a
    // single answer, which is right, so the talk can't end on a wrong one.
    static const Exchange script[] = {
        {Groom,
         {"Hi Sumavi, guess who?", 2.64s},
         {
             {{"I have no idea", 1.98s}, kWrong},
             {{"I don't have time to think", 1.96s}, kWrong},
             {{"Hello!", 0.91s}, kRight},
             {{"Kethran! Definitely!", 2.19s}, kRight},
             {{"Kethran!My parents told me about you!", 3.29s}, kRight},
         }},
        {Groom,
         {"So how are you doing?", 2.09s},
         {
             {{"Awful, as I knew you would call.", 2.79s}, kWrong},
             {{"I am doing good!", 1.64s}, kRight},
             {{"Not that good, But ok now!", 2.69s}, kWrong},
             {{"I am doing great! Thank you!", 2.84s}, kRight},
         }},
        {Groom,
         {"So tell me something about you!", 2.56s},
         {
             {{"I don't know you yet! I don't want to share anything as of now!", 4.38s}, kWrong},
             {{"I like painting and dancing!", 2.51s}, kRight},
             {{"I am exploring myself! Nothing to tell!", 3.5s}, kRight},
             {{"That's so sweet of you!I am interested in so many things, like, reading, listening to music, traveling "
               "etc.",
               8.8s},
              kRight},
         }},
        {Groom,
         {"That's nice! Are you fond of movies? Have you seen any recently?", 4.49s},
         {
             {{"I don't like movies that much!", 2.35s}, kWrong},
             {{"I love watching Bollywood movies", 2.77s}, kRight},
             {{"No, I haven't seen", 2.06s}, kWrong},
             {{"There's this romantic movie i am planning to watch since long!", 4.23s}, kRight},
             {{"Hmmm! I saw this action movie and i liked it, i would like to watch it again!", 5.72s}, kRight},
         }},
        {Bride,
         {"You asked many things about me, now it's your turn!", 3.68s},
         {
             {{"I have so many girlfriends!", 2.22s}, kWrong},
             {{"I'm proud to say that everyone in my group calls me Romeo as i can flirt easily with any hot girl",
               6.79s},
              kWrong},
             {{"Still exploring myself, nothing to say as of now!", 3.65s}, kRight},
             {{"I love outing.....And movies obviously!", 3.16s}, kRight},
             {{"Hmmmm, I would love chatting with you!", 2.66s}, kRight},
         }},
        {Bride,
         {"Tell me, what do you think about me?", 3.0s},
         {
             {{"I can't tell you,it's too early to say!", 3.08s}, kRight},
             {{"You are dull!", 1.33s}, kWrong},
             {{"You sounds interesting!", 2.14s}, kWrong},
             {{"You are surprising, I am so eager to know more about you!", 4.18s}, kRight},
         }},
        {Bride,
         {"And tell me something about your family", 2.9s},
         {
             {{"They are very conservative!", 2.01s}, kWrong},
             {{"Nothing much...they are sort of normal", 2.45s}, kWrong},
             {{"My family is mixture of traditional and modern cultures", 4.18s}, kRight},
             {{"Oh they all are very cool!", 2.51s}, kRight},
             {{"They are so friendly...look how they introduce us!", 3.52s}, kWrong},
         }},
        {Groom,
         {" I am fond of variety of cuisines, my mom too! Do you like cooking?", 5.53s},
         {
             {{"I am not at all interested in cooking!", 3.13s}, kWrong},
             {{"You can ask your mom to cook for you for the whole life!", 3.39s}, kWrong},
             {{"I am good at it.", 1.51s}, kRight},
             {{"It depends on my mood!", 1.96s}, kWrong},
             {{"I am not showing off, but i make world's best Dal makhni.", 4.65s}, kRight},
         }},
        {Groom,
         {"There's this really good movie running in theatres, would you like to watch it with me?", 4.65s,
          "There's this really good movie running in theaters, would you like to watch it with me?"},
         {
             {{"No, I am going for it with my friends!", 3.05s}, kWrong},
             {{"May be some other time!", 1.7s}, kRight},
             {{"You're not that good in asking out", 2.79s}, kWrong},
             {{"Yes, sure", 1.51s}, kRight},
             {{"Good movie with good company, I am up for it!", 3.76s}, kRight},
         }},
        {Groom,
         {"Wow! Sounds great! I will come to pick you at 7 o'clock tomorrow! So eager to meet you!", 6.73s},
         {
             {{"Yes. Me too! See you tomorrow! Bye!", 4.33s}, kRight},
         }},
    };
    return script;
}

}  // namespace wedding
