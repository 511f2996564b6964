#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "data/CDataFileParser.h"
#include "data/CTextNumber.h"

namespace {

struct NumberCase {
    const char* text;
    int asInt;
    float asNumber;
    int truncated;
};

// The rules every numeric field of the data and save files follows.
TEST(TextNumber, ReadsALeadingDecimalNumberAndIgnoresTheRest) {
    const NumberCase cases[] = {
        {"42", 42, 42.0f, 42},
        {"-7", -7, -7.0f, -7},
        {"+3", 3, 3.0f, 3},
        {"  12", 12, 12.0f, 12},        // leading white space is skipped
        {"5\r", 5, 5.0f, 5},            // the carriage return of a CRLF line
        {"12abc", 12, 12.0f, 12},       // text after the number is ignored
        {"abc", 0, 0.0f, 0},            // a non-number reads 0
        {"", 0, 0.0f, 0},
        {"-", 0, 0.0f, 0},
        {"3.9", 3, 3.9f, 3},            // an int field stops at the "."
        {"-3.9", -3, -3.9f, -3},        // truncation goes toward zero
        {".5", 0, 0.5f, 0},
        {"80.5", 80, 80.5f, 80},
        {"0.1", 0, 0.1f, 0},
        {"1e5", 1, 1.0f, 1},            // no exponents: the file format has none
        {"0x10", 0, 0.0f, 0},           // no hexadecimal
        {"nan", 0, 0.0f, 0},            // no NaN or infinity, which could not be truncated
        {"inf", 0, 0.0f, 0},
        {"99999999999", INT_MAX, 99999999999.0f, INT_MAX},  // saturates instead of overflowing
        {"-99999999999", INT_MIN, -99999999999.0f, INT_MIN},
        {"12345678901234567890.5", INT_MAX, 12345678901234567890.0f, INT_MAX},  // long numbers still round
        // A truncated field is cut from the decimal reading, not from the float it would round to.
        {"2.99999999", 2, 3.0f, 2},
        {"-2.99999999", -2, -3.0f, -2},
        {"16777217.5", 16777217, 16777218.0f, 16777217},
        {"2147483647.9", INT_MAX, 2147483648.0f, INT_MAX},
        {"-2147483648.9", INT_MIN, -2147483648.0f, INT_MIN},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(CTextNumber::readInt(c.text), c.asInt) << '"' << c.text << '"';
        EXPECT_EQ(CTextNumber::readNumber(c.text), c.asNumber) << '"' << c.text << '"';
        EXPECT_EQ(CTextNumber::readTruncated(c.text), c.truncated) << '"' << c.text << '"';
    }
}

TEST(TextNumber, ReadsNumbersAsAtofIntoAFloatWould) {
    const char* texts[] = {"0.3", "12.345678", "99.999999", "-0.000001", "1234567.125", "3.14159265358979"};
    for (const char* text : texts) {
        EXPECT_EQ(CTextNumber::readNumber(text), static_cast<float>(std::stod(text))) << text;
    }
    // A number too large for a float saturates rather than becoming infinite.
    EXPECT_EQ(CTextNumber::readNumber(std::string(60, '9')), 3.40282347e38f);
    EXPECT_EQ(CTextNumber::readNumber(std::string(400, '9')), 3.40282347e38f);
    EXPECT_EQ(CTextNumber::readNumber("-" + std::string(400, '9')), -3.40282347e38f);
    // One too small for a double reads 0, with every standard library (some report such an
    // underflow as a failed reading, which must not turn into the largest number).
    const std::string tiny = "0." + std::string(400, '0') + "1";
    EXPECT_EQ(CTextNumber::readNumber(tiny), 0.0f);
    EXPECT_EQ(CTextNumber::readNumber("-" + tiny), 0.0f);
    EXPECT_EQ(CTextNumber::readTruncated(tiny), 0);
}

TEST(TextNumber, BooleansAreZeroOrAnythingElse) {
    EXPECT_FALSE(CTextNumber::readBool("0"));
    EXPECT_FALSE(CTextNumber::readBool("no"));  // a non-number is 0
    EXPECT_TRUE(CTextNumber::readBool("1"));
    EXPECT_TRUE(CTextNumber::readBool("-2"));
}

struct SplitCase {
    const char* line;
    std::vector<std::string> fields;
};

TEST(DataFileParser, RunsOfHashesAreOneSeparator) {
    const SplitCase cases[] = {
        {"a#b#c", {"a", "b", "c"}},
        {"a##b", {"a", "b"}},          // an "empty" field shifts the later ones left
        {"#a#b#", {"a", "b"}},
        {"a b#c d", {"a b", "c d"}},   // strings keep their spaces
        {"a#b\r", {"a", "b\r"}},       // the carriage return stays in the last field
        {"###", {}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(CDataFileParser::splitFields(c.line), c.fields) << c.line;
    }
}

std::vector<CDataRecord> parseOk(const std::string& text, int fieldCount = 2, int maxRecords = 2048) {
    std::vector<CDataRecord> records;
    const CFileResult result = CDataFileParser::parse("t.dat", text, fieldCount, maxRecords, records);
    EXPECT_TRUE(result.isOk()) << result.describe();
    return records;
}

TEST(DataFileParser, TheFirstLineCountsTheRecords) {
    struct Case {
        const char* text;
        std::vector<int> lineNumbers;  // of the records read
    };
    const Case cases[] = {
        {"0\na#1\n", {}},                              // "0" loads nothing
        {"", {}},
        {"\n\n\n", {}},
        {"3\na#1\nb#2\nc#3\nd#4\ne#5\n", {2, 3, 4}},   // only the announced three
        {"2\n\na#1\n\n\nb#2", {3, 6}},                 // blank lines are skipped and not counted
        {"\n\n2\na#1\nb#2\n", {4, 5}},                 // even before the count
        {"2\r\na#1\r\nb#2\r\n", {2, 3}},               // CRLF lines
        {"1 record\na#1\n", {2}},                      // the count is a leading number
    };
    for (const Case& c : cases) {
        const std::vector<CDataRecord> records = parseOk(c.text);
        std::vector<int> lines;
        for (const CDataRecord& r : records) {
            lines.push_back(r.lineNumber);
            EXPECT_EQ(r.order, static_cast<int>(lines.size()) - 1);
        }
        EXPECT_EQ(lines, c.lineNumbers) << c.text;
    }
}

TEST(DataFileParser, ACarriageReturnLineIsARecordLine) {
    // A CRLF blank line is not empty: it holds "\r" and takes a record's place.
    std::vector<CDataRecord> records;
    const CFileResult result = CDataFileParser::parse("t.dat", "2\r\na#1\r\n\r\nb#2\r\n", 2, 2048, records);
    ASSERT_FALSE(result.isOk());
    EXPECT_EQ(result.getLine(), 3);
}

struct RejectCase {
    std::string text;
    int fieldCount;
    int maxRecords;
    int line;                 // expected line of the message
    const char* messagePart;  // expected in the message
};

TEST(DataFileParser, RejectsWhatTheGameCannotUseWithFileAndLine) {
    std::string big = "1\na#b\n";
    big.resize(CDataFileParser::kWorkBufferSize, 'x');
    std::string justSmallEnough = "1\na#b\n";
    justSmallEnough.resize(CDataFileParser::kWorkBufferSize - 1, 'x');
    std::string nul = "1\na#b";
    nul += '\0';
    std::string nulCount = "1";
    nulCount += '\0';
    nulCount += "\na#b\n";
    std::string manyLines = "2049\n";
    for (int i = 0; i < 2049; ++i) {
        manyLines += "a#b\n";
    }
    const RejectCase cases[] = {
        {big, 2, 2048, 0, "must be smaller than 262144"},
        {nul, 2, 2048, 2, "NUL"},
        {nulCount, 2, 2048, 1, "NUL"},
        {"5\na#1\nb#2\n", 2, 2048, 1, "announces 5 records but holds only 2"},
        {manyLines, 2, 2048, 1, "at most 2048"},
        {"2\na#1\nb#2\n", 2, 1, 1, "at most 1"},
        {"2\na#1\n\nb\n", 2, 2048, 4, "has 1 field; this file needs 2"},
        {"1\na##\n", 2, 2048, 2, "has 1 field"},
        // A first line that is no count is not "no records": the file is not what belongs there.
        {"none\na#1\n", 2, 2048, 1, "the first line must be the record count, not \"none\""},
        {"\n\nstatus table\r\na#1\n", 2, 2048, 3, "not \"status table\""},
        {"- 3\na#1\n", 2, 2048, 1, "the first line must be the record count"},
        {"-4\na#1\n", 2, 2048, 1, "the record count -4 is negative"},
        {"-2147483649\n", 2, 2048, 1, "the record count -2147483649 is negative"},
    };
    for (const RejectCase& c : cases) {
        std::vector<CDataRecord> records;
        const CFileResult result = CDataFileParser::parse("item.dat", c.text, c.fieldCount, c.maxRecords, records);
        ASSERT_FALSE(result.isOk()) << c.messagePart;
        EXPECT_EQ(result.getFile(), "item.dat");
        EXPECT_EQ(result.getLine(), c.line) << c.messagePart;
        EXPECT_NE(result.getMessage().find(c.messagePart), std::string::npos) << result.describe();
        EXPECT_TRUE(records.empty()) << "a rejected file yields no records";
    }
    // One byte less than the work buffer is still accepted.
    EXPECT_EQ(parseOk(justSmallEnough).size(), 1u);
    // What follows the records is ignored, even bytes that are not text.
    std::string trailingNul = "1\na#b\n";
    trailingNul += '\0';
    trailingNul += "junk\n";
    EXPECT_EQ(parseOk(trailingNul).size(), 1u);
}

TEST(DataFileParser, LongerLinesKeepTheirExtraFields) {
    const std::vector<CDataRecord> records = parseOk("1\na#b#c#d\n", 2);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fields.size(), 4u);
}

TEST(FileResult, DescribesFileLineAndProblem) {
    EXPECT_EQ(CFileResult::failure("DefaultData/item.dat", 12, "bad").describe(), "DefaultData/item.dat, line 12: bad");
    EXPECT_EQ(CFileResult::failure("user.dat", 0, "is missing").describe(), "user.dat: is missing");
    EXPECT_TRUE(CFileResult::success().isOk());
}

}  // namespace
