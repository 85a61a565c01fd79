/*
 * Proposes headwords for an inflected or archaic word and, separately, supplies short glosses for
 * some words. Candidates puts the table's answer first, then tries the endings one after another;
 * verb endings mostly pass through AddStem, which respells the stem, and all results go through
 * Add, which filters them. No dictionary is consulted here, so a result may be no real word, and
 * the order of the list carries the preference. No state is kept between calls, and matching is
 * exact, so words must arrive in lower case.
 */
#include "tools/levels/ArchaicForms.h"

#include <algorithm>
#include <utility>

namespace {

// Irregular forms of the King James text and the headword each belongs to.
constexpr std::pair<std::string_view, std::string_view> IRREGULAR[] = {
    {"art", "be"},          {"wast", "be"},          {"wert", "be"},       {"begat", "beget"},
    {"begattest", "beget"}, {"bare", "bear"},        {"barest", "bear"},   {"brake", "break"},
    {"brakest", "break"},   {"canst", "can"},        {"chode", "chide"},   {"clave", "cleave"},
    {"couldest", "could"},  {"didst", "do"},         {"doest", "do"},      {"doeth", "do"},
    {"dost", "do"},         {"doth", "do"},          {"drave", "drive"},   {"durst", "dare"},
    {"forbare", "forbear"}, {"gat", "get"},          {"gavest", "give"},   {"hadst", "have"},
    {"hast", "have"},       {"hath", "have"},        {"holpen", "help"},   {"knewest", "know"},
    {"madest", "make"},     {"mayest", "may"},       {"mayst", "may"},     {"mightest", "might"},
    {"saidst", "say"},      {"saith", "say"},        {"sayest", "say"},    {"shalt", "shall"},
    {"shew", "show"},       {"shewed", "show"},      {"shewest", "show"},  {"sheweth", "show"},
    {"shewn", "show"},      {"shouldest", "should"}, {"slew", "slay"},     {"slewest", "slay"},
    {"spake", "speak"},     {"spakest", "speak"},    {"strake", "strike"}, {"sware", "swear"},
    {"swarest", "swear"},   {"thine", "thou"},       {"thy", "thou"},      {"trode", "tread"},
    {"wentest", "go"},      {"wilt", "will"},        {"wist", "wit"},      {"wot", "wit"},
    {"wotteth", "wit"},     {"wouldest", "would"},   {"wrought", "work"},  {"ye", "you"},
    {"thou", "you"},        {"thee", "you"},         {"letteth", "let"},
    // Common forms whose spelling is also a headword of its own that the text hardly means
    // ("saw" the tool, "found" to establish, "eyes" an island, "made" of a bed).
    {"did", "do"},          {"eyes", "eye"},         {"found", "find"},    {"given", "give"},
    {"hands", "hand"},      {"made", "make"},        {"priests", "priest"}, {"saw", "see"},
    {"sent", "send"},       {"taken", "take"},
};

// Our own glosses of the forms whose headword's dictionary entry does not say what they are in
// the King James text; they stand before the headword's sense.
constexpr std::pair<std::string_view, std::string_view> NOTES[] = {
    {"thou", "You (one person, as the subject): \"thou art\" is \"you are\"."},
    {"thee", "You (one person, as the object): \"I love thee\" is \"I love you\"."},
    {"thy", "Your (of one person): \"thy word\" is \"your word\"."},
    {"thine", "Your, yours (of one person): \"thine eyes\", \"the kingdom is thine\"."},
    {"ye", "You (more than one person, as the subject): \"ye are\" is \"you are\"."},
    {"art", "Are, with thou: \"thou art\" is \"you are\"."},
    {"wast", "Were, with thou: \"thou wast\" is \"you were\"."},
    {"wert", "Were, with thou: \"thou wert\" is \"you were\"."},
    {"wilt", "Will, with thou: \"thou wilt\" is \"you will\"; also wish, want."},
    {"shalt", "Shall, with thou: \"thou shalt\" is \"you shall\"."},
    {"canst", "Can, with thou: \"thou canst\" is \"you can\"."},
    {"hast", "Have, with thou: \"thou hast\" is \"you have\"."},
    {"hath", "Has: \"he hath\" is \"he has\"."},
    {"doth", "Does: \"he doth\" is \"he does\"."},
    {"dost", "Do, with thou: \"thou dost\" is \"you do\"."},
    {"slew", "Killed (past of slay)."},
    {"slewest", "Killed, with thou (past of slay)."},
    {"spake", "Spoke (past of speak)."},
    {"wist", "Knew (past of wit, to know)."},
    {"wot", "Know, knows (of wit, to know)."},
    {"wotteth", "Knows (of wit, to know)."},
    {"holpen", "Helped (past participle of help)."},
    {"trow", "To believe, think or suppose."},
    {"letteth", "Lets: allows; or, in older English, hinders (\"he who now letteth\")."},
    {"saith", "Says: \"thus saith the LORD\"."},
    {"begat", "Fathered (past of beget)."},
    {"sware", "Swore (past of swear)."},
    {"brake", "Broke (past of break)."},
    {"bare", "Bore (past of bear): carried, or gave birth to."},
    {"clave", "Clung, stuck fast; or split (past of cleave)."},
    {"gat", "Got (past of get)."},
    {"durst", "Dared (past of dare)."},
    {"wrought", "Worked, made, did (past of work)."},
    {"might", "Past of may: could, was able or allowed (\"that I might have some fruit\")."},
    {"would", "Past of will: wished, wanted (\"I would not have you ignorant\"); or should, "
              "might (\"who would be a doorkeeper\")."},
    // Common words whose dictionary entries lead with another sense or with their etymology.
    {"they", "Those persons or things (already named), as the subject: the plural of he, she "
             "and it."},
    {"are", "Form of be with we, ye, you and they: \"ye are\", \"they are\"."},
    {"an", "A, one: the article before a vowel and often before h (\"an angel\", \"an "
           "house\")."},
    {"mine", "My, before a vowel or h (\"mine eyes\", \"mine house\"); or belonging to me "
             "(\"the silver is mine\")."},
    {"even", "Indeed, namely, so much as: marks the very one or the utmost (\"even the LORD\", "
             "\"even unto death\", \"even so\"); also evening (\"at even\")."},
    {"one", "A single person or thing; a certain person (\"one Simon\"); someone, anyone."},
};

// Here "y" counts as a consonant. AddStem uses this to leave double vowels alone: "fleeing" leaves
// "flee", which is not a doubled ending to shorten.
bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// Drops one-letter results, such as the "i" left from "is", and the word itself. A repeat keeps
// its earlier place, so a later rule cannot change the preference already set.
void Add(std::vector<std::string>& out, std::string_view word, std::string candidate) {
    if (candidate.size() < 2 || candidate == word) return;
    if (std::find(out.begin(), out.end(), candidate) == out.end())
        out.push_back(std::move(candidate));
}

// The candidates of a stem left by a verb ending: the undoubled stem, the stem with its "i" read
// as "y", the stem with "e" and the stem itself.
void AddStem(std::vector<std::string>& out, std::string_view word, std::string_view stem) {
    // A one-letter stem means the ending was part of the word, as in "king", which would leave
    // "k".
    if (stem.size() < 2) return;
    const char last = stem.back();
    const bool doubled = stem.size() >= 2 && stem[stem.size() - 2] == last && !IsVowel(last);
    if (doubled) {
        // The shortened stem goes before the doubled one: "setteth" leaves "sett" and gives "set",
        // then "sett". The length test keeps "addeth" from offering "ad", since "add" has three
        // letters.
        if (stem.size() >= 4 && std::string_view("lsfz").find(last) == std::string_view::npos) {
            Add(out, word, std::string(stem.substr(0, stem.size() - 1)));
        }
        Add(out, word, std::string(stem));
        // A doubled stem gets no added "e", so "running" never yields "runne".
        return;
    }
    if (last == 'i') Add(out, word, std::string(stem.substr(0, stem.size() - 1)) + "y");
    // The form with "e" comes before the bare stem, so "hoped" gives "hope" ahead of "hop". The
    // other verb reaches its headword through the doubled branch: "hopped" gives "hop", then
    // "hopp".
    Add(out, word, std::string(stem) + "e");
    Add(out, word, std::string(stem));
}

// The word must be longer than the ending, so a match always leaves at least one letter to work
// on.
bool EndsWith(std::string_view word, std::string_view end) {
    return word.size() > end.size() && word.substr(word.size() - end.size()) == end;
}

}  // namespace

// One step only: "thy" gives "thou", and the row that takes "thou" on to "you" is not followed.
// The view points into the constant table, so it stays valid after the call.
std::string_view ArchaicForms::Irregular(std::string_view word) {
    for (const auto& [form, headword] : IRREGULAR) {
        if (form == word) return headword;
    }
    return {};
}

// Independent of the irregular table: "trow" and "they" have a note but no irregular headword, so
// an empty answer from Irregular says nothing about this one.
std::string_view ArchaicForms::Note(std::string_view word) {
    for (const auto& [form, note] : NOTES) {
        if (form == word) return note;
    }
    return {};
}

std::vector<std::string> ArchaicForms::Candidates(std::string_view word) {
    std::vector<std::string> out;
    // A table hit does not end the search. "wotteth" gives "wit" here, and the "-eth" rule below
    // still adds "wot" and "wott" after it.
    if (std::string_view irregular = Irregular(word); !irregular.empty()) {
        Add(out, word, std::string(irregular));
    }
    // Call this only after EndsWith has matched the same ending; for a shorter word the unsigned
    // subtraction would wrap around.
    auto strip = [&](std::string_view end) { return word.substr(0, word.size() - end.size()); };
    if (EndsWith(word, "edst")) AddStem(out, word, strip("edst"));
    if (EndsWith(word, "eth")) AddStem(out, word, strip("eth"));
    if (EndsWith(word, "est")) AddStem(out, word, strip("est"));
    // The tests are not exclusive, so "died" gives "dy" here, and the "-ed" rule then repeats it
    // without effect and adds "die" and "di".
    if (EndsWith(word, "ied")) Add(out, word, std::string(strip("ied")) + "y");
    if (EndsWith(word, "ed")) AddStem(out, word, strip("ed"));
    if (EndsWith(word, "ing")) AddStem(out, word, strip("ing"));
    if (EndsWith(word, "ies")) Add(out, word, std::string(strip("ies")) + "y");
    // The plural endings overlap as well, longest first: "churches" gives "church" before
    // "churche", while "houses" gives "hous" and reaches "house" through the "-s" rule.
    if (EndsWith(word, "es")) Add(out, word, std::string(strip("es")));
    // Without the "ss" exception "bless" would offer "bles"; with it, that word yields an empty
    // list.
    if (EndsWith(word, "s") && !EndsWith(word, "ss")) Add(out, word, std::string(strip("s")));
    return out;
}
