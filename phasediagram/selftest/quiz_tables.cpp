#include "phasediagram/selftest/quiz_tables.h"

#include <vector>

namespace phasediagram::selftest {

const std::array<const char*, itemCount> quizItems = {
    "a 点",   "b 点",   "c 点",  "d 点",  "e 点",  "f 点",   "h 点",  "k 点",   "q 点",
    "n 点",   "g 点",   "i 点",  "j 点",  "l 点",  "m 点",   "o 点",  "p 点",   "r 点",
    "ab红线", "ab绿线", "dh 线", "he 线", "el 线", "lq 线",  "qm 线", "msn 线", "nf 线",
    "dg 线",  "gt 线",  "eC 线", "kD 线", "dA 线", "ghi 线", "jkl线", "mno 线", "pqr 线",
    "1 区",   "12 区",  "4 区",  "2 区",  "3 区",  "5 区",   "6 区",  "7 区",   "8 区",
    "9 区",   "10 区",  "11 区", "13 区", "14 区", "15 区",
};

const std::array<AnswerOption, optionCount> answerOptions = {{
    {"0", 288, 8, 25, 25},
    {"1", 328, 8, 25, 25},
    {"2", 368, 8, 25, 25},
    {"3", 408, 8, 25, 25},
    {"g(A)", 456, 40, 33, 21},
    {"g(B)", 496, 40, 33, 21},
    {"g(C)", 536, 40, 33, 21},
    {"g(D)", 576, 40, 33, 21},
    {"g(A+B)", 616, 40, 57, 21},
    {"g(B+C)", 680, 40, 57, 21},
    {"l(A)", 456, 69, 33, 21},
    {"l(B)", 496, 69, 33, 21},
    {"l(C)", 536, 69, 33, 21},
    {"l(D)", 576, 69, 33, 21},
    {"l(A+B)", 616, 69, 57, 21},
    {"l(C+D)", 680, 69, 57, 21},
    {"s(A)", 456, 96, 33, 21},
    {"s(B)", 496, 96, 33, 21},
    {"s(C)", 536, 96, 33, 21},
    {"s(D)", 576, 96, 33, 21},
    {"s(A+B)", 616, 96, 57, 21},
    {"s(D+B)", 680, 96, 57, 21},
    {"g(A) + l(B)", 456, 145, 81, 21},
    {"g(A) + l(A)", 552, 144, 81, 21},
    {"g(B) + l(B)", 648, 144, 73, 21},
    {"g(A+B) + l(A+B)", 456, 168, 121, 21},
    {"l(A+B)1 + l(A+B)2", 592, 168, 129, 21},
    {"l(A) + l(B)", 456, 192, 81, 21},
    {"l(A) + s(A)", 544, 192, 81, 21},
    {"l(B) + s(B)", 632, 192, 89, 21},
    {"l(A+B) + s(A)", 456, 216, 97, 21},
    {"l(A+B) + s(B)", 584, 216, 97, 21},
    {"l(A+B) + s(C)", 456, 240, 97, 21},
    {"l(A+B) + s(D)", 584, 240, 97, 21},
    {"l(A+B) + s(A+B)", 456, 264, 121, 21},
    {"l(A+B) + s(C+D)", 584, 264, 121, 21},
    {"s(A) + s(C)", 456, 288, 81, 21},
    {"s(C) + s(D)", 552, 288, 81, 21},
    {"s(D) + s(B)", 640, 288, 89, 21},
    {"s(A+B) + s(C+D)", 456, 312, 121, 21},
    {"s(A+B) + s(C)", 592, 312, 105, 21},
    {"s(A) + l(A+B) + s(C)", 456, 360, 153, 21},
    {"s(C) + l(A+B) + s(D)", 456, 384, 153, 21},
    {"s(D) + l(A+B) + s(B)", 456, 408, 153, 21},
    {"l(A+B)1 + l(A+B)2 + s(B)", 456, 432, 185, 21},
    {"s(A+B) + l(A+B) + s(C)", 456, 456, 185, 21},
}};

namespace {

struct KeyRow {
    int option;
    std::vector<int> items; // in the order they are tested
};

const std::vector<KeyRow>& keyRows() {
    static const std::vector<KeyRow> rows = {
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 32, 33, 34, 35}},
        {1, {39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50}},
        {2, {36, 37, 38}},
        {8, {36, 18}},
        {14, {38, 13, 14, 19, 20, 21, 22, 23, 24, 25, 26}},
        {16, {31}},
        {17, {15, 17}},
        {18, {29, 11, 12}},
        {19, {30, 16}},
        {20, {37, 10, 27, 28}},
        {23, {0}},
        {24, {1}},
        {25, {2, 39, 40}},
        {26, {41}},
        {28, {3}},
        {29, {5}},
        {31, {46, 47}},
        {32, {43, 44, 4}},
        {33, {45}},
        {34, {42}},
        {37, {49}},
        {38, {50}},
        {40, {48}},
        {42, {33, 7}},
        {43, {35, 8}},
        {44, {34, 9}},
        {45, {32, 6}},
    };
    return rows;
}

struct Band {
    int lowestMark;
    const char* verdict;
};

// Highest band first.
constexpr Band scoreBands[] = {
    {95, "你学得很好！"},
    {90, "你学得真不赖！"},
    {80, "你学得还不错！"},
    {60, "还得加把劲！"},
};
constexpr const char* lowestVerdict = "你可得加油啊！";

} // namespace

std::span<const int> answerKey(int option) {
    for (const KeyRow& row : keyRows())
        if (row.option == option) return row.items;
    return {};
}

bool isOneAnswerItem(int item) {
    return item == 2 || (item >= 10 && item <= 31);
}

std::string verdictFor(int mark) {
    for (const Band& band : scoreBands)
        if (mark >= band.lowestMark) return band.verdict;
    return lowestVerdict;
}

} // namespace phasediagram::selftest
