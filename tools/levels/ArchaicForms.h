#pragma once

#include <string>
#include <string_view>
#include <vector>

// Maps a King James word that is no dictionary headword to the headwords it may be a form of:
// first a small table of irregular forms of our own ("spake" -> "speak", "wist" -> "wit",
// "hath" -> "have"), then the inflection rules, each giving its candidates in the order to try:
// "-edst" (lovedst -> love), "-eth" and "-est" (maketh -> make, leadeth -> lead, setteth -> set,
// crieth -> cry, knowest -> know), then the plain English "-ed", "-ing", "-ies", "-es" and "-s".
// A doubled final consonant is undone only for stems of four or more letters and never for l, s,
// f or z (putteth -> put, but falleth -> fall and addeth -> add).
class ArchaicForms {
  public:
    // The candidate headwords of a lower-case word, most likely first, without duplicates and
    // without the word itself; empty when no rule applies.
    static std::vector<std::string> Candidates(std::string_view word);
    // The table's headword of an irregular form, or the empty text.
    static std::string_view Irregular(std::string_view word);
    // Our own gloss of a table form whose headword's entry misleads on its own ("art": "Are,
    // with thou ..."), or the empty text.
    static std::string_view Note(std::string_view word);
};
