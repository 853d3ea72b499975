/*
 * Keeps the stories told before the levels in one constant table and finds an entry by scene id.
 * The id is not stored: it is the position plus one, so inserting or removing an entry anywhere
 * but at the end moves every later story to another scene. Scenes with the same story repeat it in
 * full, as 5 and 6 do, while 12 and 13 share a narration but differ in their text.
 * IntroductionPopup plays the sound, prints the text and times its exit by the length, so a new
 * recording needs a new length too.
 */
#include "screens/introductions.h"

namespace wedding {
namespace {

// In order of scene id. U+0092 is drawn as an apostrophe.
constexpr Introduction kIntroductions[] = {
    // 1
    {"InviationStory.mp3", 23.78s,
     "Invitation cards are used for announcing the marriage ceremony and this process of sending an invitation card to "
     "guests and relatives forms an integral part of the ritual. These cards are famous for their unique patterns, "
     "colors and symbols. It is a first step of wedding. Let's prepare beautiful invitation cards!"},
    // 2
    {"HaldiMakingStory.mp3", 14.72s,
     "Haldi is considered as an auspicious Corvanta ritual.Traditionally, people make a paste using haldi and "
     "different ingredients according to their individual family customs. Let's prepare Haldi."},
    // 3
    {"HaldiApplyingStory.mp3", 14.22s,
     "The yellow colour of turmeric is considered very auspicious in the Indian traditions. It brings prosperity for "
     "the couple, who are starting off their new life together. Let's apply Haldi to the bride's body."},
    // 4
    {"BathViewStory.mp3", 10.05s,
     "It is a big day for the Bride! She needs some relaxation. Let's give her most relaxing spa and bath to make her "
     "feel fresh."},
    // 5
    {"LegAndHandMehandiStory.mp3", 14.67s,
     "Henna holds a lot of cultural significance in Indian traditions. It is a prewedding ritual. Henna signifies "
     "beautification. Let's apply lovely henna designs on bride's hands and feet."},
    // 6
    {"LegAndHandMehandiStory.mp3", 14.67s,
     "Henna holds a lot of cultural significance in Indian traditions. It is a prewedding ritual. Henna signifies "
     "beautification. Let's apply lovely henna designs on bride's hands and feet."},
    // 7
    {"WeddingDressupStory.mp3", 8.64s,
     "It is one of the best and important day for the bride. Let's dress her up with gorgeous outifits to make her "
     "look more beautiful."},
    // 8
    {"HairDoDesignStory.mp3", 11.56s,
     "A good hair style plays very important part for the bride to look beautiful. A nice hair do is a must for the "
     "wedding. So lets do an unique hairstyle for the bride."},
    // 9
    {"HairDecorationStory.mp3", 17.2s,
     "Gajras have played a major role in an Indian woman\u0092s day to day beauty routine. It adds an ethnic touch and "
     "is a part of sixteen adornments. So lets decorate bride's hair style with beautiful gajaras and other "
     "accessories."},
    // 10
    {"MakeupViewStory.mp3", 15.97s,
     " For every woman, her marriage is just about the most important event in her whole life, so looking best on that "
     "special day is the wish of each and every woman. So let's make her look beautiful with the flawless makeup."},
    // 11
    {"WeddingEyemakeupStory.mp3", 6.89s,
     " Proper and complete eye makeup is must for the bride. Let's give her a beautiful eye makeup."},
    // 12
    {"LegandHandDecorationStory.mp3", 15.5s,
     "Bridal jewellery is of such a great significance as it not only enhances the beauty of the bride\u0092s attire, "
     "but also takes her beauty to another level. Let's decorate bride's  feet with some beautiful jewelleries."},
    // 13
    {"LegandHandDecorationStory.mp3", 15.5s,
     "Bridal jewellery is of such a great significance as it not only enhances the beauty of the bride\u0092s attire, "
     "but also takes her beauty to another level. Let's decorate bride's hands  with some beautiful jewelleries."},
    // 14
    {"WeddingJewelleryDesignStory.mp3", 13.15s,
     "Wedding jewellery is a very important part of the overall appearance of the bride. To make the bride look "
     "fabulous on this important day bridal jewellery is important. Let's create unique jewellery."},
    // 15
    {"ShoesDesignerStory.mp3", 12.45s,
     "Every girl wants to look her absolute best on her wedding day. One of the most important accessories on your big "
     "day is your wedding shoes. Let's design stunning shoes for the bride."},
    // 16
    {"WeddingHallDecorationStory.mp3", 9.76s,
     "The main wedding ceremonies take place under the mandap. A beautiful mandap adds more beauty to the wedding. "
     "Let's decorate a nice Mandap."},
    // 17
    {"DolliDecoaraionStory.mp3", 13.89s,
     "Traditionally, a doli is used to carry and bring bride to the mandap. It is usually decorated with lavish cloth "
     "and beautiful flowers. Let's decorate the doli with some lovely accessories. "},
    // 18
    {"SnageetSandhyaStory.mp3", 17.04s,
     "The Sangeet, is a celebration of coming together of the two families in the union of their children. A sangeet "
     "ceremony is an Corvanta tradition that involves singing, dancing and music. Let's have some fun in the Sangeet "
     "ceremony."},
    // 19
    {"Doli coming in chori Story.mp3", 7.67s,
     "Usually a bride comes into the mandap sitting in a doli andthis doli is carried by her brothers."},
    // 20
    {"FeraFeriStory.mp3", 17.7s,
     "The seven steps to unity and togetherness forever are taken by the bride and the groom.The couple take seven "
     "steps around the holy fire, that is called Saptapadi. After the seventh step, the couple legally become husband "
     "and wife."},
    // 21
    {"PhotoBoothStory.mp3", 10.23s,
     "Wedding is a once in a lifetime memories. Wedding is incomplete without a photoshoot! So let's have a fantastic "
     "photoshoot for this lovely couple!"},
    // 22
    {"HoneymoonStory.mp3", 31.03s,
     "Congratulations to this lovely couple!And it is a time for their Honeymoon!It is a beautiful time this newly "
     "married couple is going to enjoy! It's a lifetime memories that they will never forget about-being together and "
     "getting to experience all the new things! Let's help this happy couple to make these moments more beautiful with "
     "some fun and romantic activities. Let's dressup the girl first for the beach and to make her look stunning!"},
    // 23
    {"phone call story.mp3", 31.03s,
     "Bride and groom are knowing each other since a year. Before a year they were introduced to each other by their "
     "families., it is matching of families ,compatibility of family is must for a marriage to be successful ,they met "
     "each other and hit it off immediately and they used to talk over phone & understand well. After Few months , "
     "they meet each other &  lots of things going in their mind ,so they  started   all blabbering about usual "
     "things, what do I do, my work, my ambitions, blah blah blah..."},
    // 24
    {"ring making story.mp3", 31.03s,
     "For Indian Bride & groom jewellery has a special value, the actual beauty of the jewellery pieces lies much "
     "deeper and is considered a blend of spiritual and cultural essences for the most auspicious and beautiful "
     "occasion of a their life. So Lets create a wonderful ring for them. ring is the ultimate expression of love, a "
     "permanent mark of their relationship."},
    // 25
    {"ring ceremony story.mp3", 31.03s,
     " The engagement ceremony is an important pre-wedding ritual in Indian cultures where the would-be-bride and the "
     "bridegroom-to-be come face to face and are formally betrothed to each other by their families. According to "
     "hindu tradition the groom's family giving their words to the bride's family that they will accept their daughter "
     "and will be responsible for her future wellbeing. It is sort of an exchange of pledges between the families and "
     "a chance of getting to know each other's customs or rituals."},
};

}  // namespace

// Returns a pointer into the table, not a copy. The table lives as long as the program, so a
// caller may keep the pointer and must not delete it. Null is the ordinary reply for an id without
// a story, and callers have to test for it before reading. IntroductionPopup passes 0 when its
// level has no scene id, gets null and shows an empty text; its narration length then stays zero,
// so only the fixed waits hold the card.
const Introduction* findIntroduction(int sceneId) {
    // Ids start at 1 and the table at 0, so both bounds are tested before the index is formed.
    // With the 25 entries above, id 1 reads index 0 and id 25 reads index 24, while 0, 26 or a
    // negative id gives null. The upper bound comes from the table itself, so an entry added at
    // the end is found with no change here. std::ssize is signed, as sceneId is, so a negative id
    // is compared as a negative number.
    return sceneId >= 1 && sceneId <= std::ssize(kIntroductions) ? &kIntroductions[sceneId - 1] : nullptr;
}

}  // namespace wedding
