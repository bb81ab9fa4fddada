// ClassifyElement against the membership sets of the four classifications, for every element.
#include "elements/elements.h"

#include "elements/element_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct ExpectedClass {
    const char *text;
    int count;
    std::vector<int> members;  // empty for the default class: every index no other class holds
};

struct Classification {
    const char *name;
    const char **slot;
    std::vector<ExpectedClass> classes;
};

std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto &part : parts) v.insert(v.end(), part.begin(), part.end());
    return v;
}

const std::vector<Classification> &Classifications() {
    static const std::vector<Classification> all = {
        {"Family", &CurrentFamily,
         {{"Alkali Metals", 7, {0, 2, 10, 18, 36, 54, 86}},
          {"Alkali Earths", 6, {3, 11, 19, 37, 55, 87}},
          {"Noble Gases", 6, {1, 9, 17, 35, 53, 85}},
          {"Halogens", 5, {8, 16, 34, 52, 84}},
          {"Nonmetals", 10, Join({Range(4, 7), Range(13, 15), {32, 33, 51}})},
          {"Other Metals", 10, Join({{12, 30, 31}, Range(48, 50), Range(80, 83)})},
          {"Rare Earths", 28, Join({Range(57, 70), Range(89, 102)})},
          {"Transition Metals", 40, {}}}},
        {"NaturalState", &CurrentNaturalState,
         {{"Liquid", 5, {30, 34, 54, 79, 86}},
          {"Gaseous", 11, Join({{0, 1}, Range(6, 9), {16, 17, 35, 53, 85}})},
          {"Synthetic", 22, Join({{42, 60}, Range(92, 111)})},
          {"Solid", 74, {}}}},
        {"CrystalStructure", &CurrentCrystalStructure,
         {{"Face Centered Cubic", 20,
           Join({{9, 12, 17, 19, 27, 28, 35, 37}, Range(44, 46), {53, 57, 69}, Range(76, 78),
                 {81, 85, 89}})},
          {"Body Centered Cubic", 15, {2, 10, 18, 22, 23, 25, 36, 40, 41, 54, 55, 62, 72, 73, 86}},
          {"Diamond", 2, {13, 31}},
          {"Cubic", 3, {7, 14, 24}},
          {"Monolithic", 1, {83}},
          {"Rhombohedral", 5, {32, 50, 61, 79, 82}},
          {"Tetragonal", 3, {16, 48, 49}},
          {"Orthorhombic", 5, {15, 30, 34, 52, 91}},
          {"---", 26, Join({{8, 42, 84, 87, 88, 90}, Range(92, 111)})},
          {"Hexagonal", 32, {}}}},
        {"AcidBase", &CurrentAcidBase,
         {{"Amphoteric", 23,
           Join({{0, 3, 12, 13, 21, 22, 25, 26}, Range(29, 31),
                 {39, 44, 46, 48, 49, 71, 78, 81, 83}, Range(91, 93)})},
          {"Acid", 13, Join({{4, 5, 14, 32, 40, 43, 50, 51}, Range(72, 75), {82}})},
          {"Strong Acid", 10, {6, 15, 16, 23, 24, 33, 34, 41, 42, 52}},
          {"Strong Base", 12, Join({{2, 10, 11, 18, 19, 36, 37}, Range(54, 56), {86, 87}})},
          {"Neutral", 9, {1, 8, 9, 17, 35, 53, 84, 85, 88}},
          {"---", 18, Range(94, 111)},
          {"Base", 27, {}}}},
    };
    return all;
}

// The class each element should get: its set's text, or the default (the last class).
std::vector<std::string> ExpectedTexts(const Classification &c) {
    std::vector<std::string> texts(ElementCount, c.classes.back().text);
    for (const ExpectedClass &cls : c.classes) {
        for (int i : cls.members) texts[i] = cls.text;
    }
    return texts;
}

}  // namespace

TEST(Classification, ExpectedSetsAreDisjointAndCountTo112) {
    for (const Classification &c : Classifications()) {
        std::vector<int> owners(ElementCount, 0);
        int total = 0;
        for (const ExpectedClass &cls : c.classes) {
            if (!cls.members.empty()) {
                EXPECT_EQ(int(cls.members.size()), cls.count) << c.name << " " << cls.text;
            }
            for (int i : cls.members) ++owners[i];
            total += cls.count;
        }
        EXPECT_EQ(total, ElementCount) << c.name;
        for (int i = 0; i < ElementCount; ++i) EXPECT_LE(owners[i], 1) << c.name << " " << i;
    }
}

TEST(Classification, EveryElementGetsItsClassInAllFourSlots) {
    for (const Classification &c : Classifications()) {
        const std::vector<std::string> expected = ExpectedTexts(c);
        std::vector<int> counts(c.classes.size(), 0);
        for (int i = 0; i < ElementCount; ++i) {
            ClassifyElement(i);
            ASSERT_NE(*c.slot, nullptr) << c.name << " " << ElementSymbol[i];
            EXPECT_EQ(*c.slot, expected[i]) << c.name << " of " << ElementSymbol[i];
            for (size_t k = 0; k < c.classes.size(); ++k) {
                if (*c.slot == std::string(c.classes[k].text)) ++counts[k];
            }
        }
        for (size_t k = 0; k < c.classes.size(); ++k) {
            EXPECT_EQ(counts[k], c.classes[k].count) << c.name << " " << c.classes[k].text;
        }
    }
}

// A classification replaces all four slots, so nothing of the previous element lingers.
TEST(Classification, ReclassifyingReplacesEverySlot) {
    ClassifyElement(111);
    ClassifyElement(0);
    EXPECT_STREQ(CurrentFamily, "Alkali Metals");
    EXPECT_STREQ(CurrentNaturalState, "Gaseous");
    EXPECT_STREQ(CurrentCrystalStructure, "Hexagonal");
    EXPECT_STREQ(CurrentAcidBase, "Amphoteric");
    ClassifyElement(111);
    EXPECT_STREQ(CurrentFamily, "Transition Metals");
    EXPECT_STREQ(CurrentNaturalState, "Synthetic");
    EXPECT_EQ(CurrentCrystalStructure, MissingValueMarker);
    EXPECT_EQ(CurrentAcidBase, MissingValueMarker);
}
