/*
 * Checks how input cards are read, both as free values and in fixed columns. A card is taken from
 * the reader by `next`, which skips blank lines, or `next_line`, which does not, and its items are
 * then read in order. The remaining tests fix the errors, down to the text the user sees.
 */
#include "platform/card_reader.h"

#include "tests/support/workspace.h"

namespace morva::test {
namespace {

using Values = std::vector<double>;

TEST(CardReader, TakesOldAndNewSpellings) {
  // Values may run on over several lines, a comma with line ends around it separates only once, D
  // marks an exponent as E does, and \x1a ends the file.
  for (const auto* text : {"1 -2.5 300\n", "+1,-2.5 , 3e2 and a remark\n", "1.\t-25D-1\t.3E+3\r\n",
                           "\n  \n1,\n\n-2.5\n,300", "1 -2.5 300\x1a", "1 -2.5 300\r\n\x1a"}) {
    auto cards = cards_of(text);
    EXPECT_EQ(cards.next("card").reals("P", 3), (Values{1, -2.5, 300})) << text;
    EXPECT_FALSE(cards.has_line()) << text;
  }
}

TEST(CardReader, RejectsWhatIsNotANumber) {
  for (const auto* text : {"nan", "inf", "0x10", "1.5x", "1e999", "1e", "-", ".", "3*0", ",1"}) {
    EXPECT_THAT(failure_of([&] { cards_of(text).next("card").real("P"); }),
                HasSubstr("run-time error 3: READ(TEST.INP)"))
        << text;
  }
  // Whole numbers are stricter than reals: 1.0 and 1e2 are refused, as is 2147483648, one above
  // the largest 32-bit integer.
  for (const auto* text : {"1.0", "1e2", "2147483648", "+-1", "+"}) {
    EXPECT_THAT(failure_of([&] { cards_of(text).next("card").integer("N"); }), HasSubstr("N = "))
        << text;
  }
  EXPECT_THAT(failure_of([] { cards_of("1,,3").next("card").reals("P", 2); }), HasSubstr("empty"));
}

TEST(CardReader, StartsEachCardOnANewLine) {
  auto cards = cards_of("1 2\n\n3\n\nLABEL\n \n");
  EXPECT_EQ(cards.next("card").integer("N"), 1);
  const auto mark = cards.mark();
  // The unread 2 on the first line is dropped, as a new card starts on a new line.
  EXPECT_EQ(cards.next("card").integer("N"), 3);
  cards.return_to(mark);
  EXPECT_EQ(cards.next("card").integer("N"), 3);
  // The blank line after 3 counts here and is padded to the width asked for.
  EXPECT_EQ(cards.next_line("label").text(2), "  ");
  EXPECT_EQ(cards.next_line("label").text(4), "LABE");
  EXPECT_FALSE(cards.has_card());
  EXPECT_THAT(failure_of([&] { cards.next("last card").real("P"); }),
              HasSubstr("end of file after line 6, where the last card should follow"));
}

TEST(CardReader, ReadsFixedColumns) {
  auto cards = cards_of(" 1 2 \xa4\xfe   25 1.5D1");
  auto card = cards.next_line("card");
  // Blanks inside a number are ignored, so " 1 2 " is 12. Widths count bytes, and a field past the
  // end of the line reads as blank or 0.
  EXPECT_EQ(card.integer("N", 5), 12);
  EXPECT_EQ(card.text(2), "\xa4\xfe");
  EXPECT_EQ(card.real("A", 5), 25);
  EXPECT_EQ(card.real("B", 10), 15);
  EXPECT_EQ(card.real("C", 10), 0);
}

TEST(CardReader, RefusalNamesFileLineItemValueAndRange) {
  auto cards = cards_of("\n280 14  \n");
  auto card = cards.next("material record");
  // Reading Fc first moves the card on to the 14 that MAIN must refuse.
  card.positive_real("Fc");
  EXPECT_EQ(failure_of([&] {
              card.integer("MAIN", {3, 11});
            }),
            "input refused: TEST.INP, line 2 (material record): MAIN = 14; allowed: 3 to 11\n"
            "  2 | 280 14");
}

}  // namespace
}  // namespace morva::test
