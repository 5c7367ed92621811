// The pack cipher: key derivation, its period, and the inverse pair.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "DaxCrypter.h"

TEST(Crypter, KeyDerivation) {
  struct Case {
    const char* phrase;
    std::vector<int> key;
  };
  // The numbers fit key[0] = first character + 1 and key[i] = character i - 1 plus character i
  // minus i, modulo 256. For "AB..." this gives 65 + 1 = 66 and 65 + 66 - 1 = 130; for \xFF and
  // "b" it gives 255 + 98 - 1 = 352, which wraps to 96. A lone "A" acts as if it were repeated.
  const Case cases[] = {
      {"ABCDEFGH", {66, 130, 131, 132, 133, 134, 135, 0}},
      {"ABCDEFGZ", {66, 130, 131, 132, 133, 134, 135, 0}},  // the 8th character has no effect
      {"A", {66, 129, 128, 127, 126, 125, 124, 0}},
      {"\xFF" "bcdefgh", {0, 96, 195, 196, 197, 198, 199, 0}},  // key[0] 0: cipher off
      {nullptr, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"", {0, 0, 0, 0, 0, 0, 0, 0}},  // an empty phrase clears the key like no phrase
  };
  for (const Case& c : cases) {
    CDaxCrypter crypter{};
    // Another phrase is set first so that the null and empty cases have a key to clear; on a fresh
    // crypter the zeros would prove nothing.
    crypter.SetPassword("something else");
    crypter.SetPassword(c.phrase);
    std::vector<int> key(crypter.key, crypter.key + 8);
    EXPECT_EQ(key, c.key) << (c.phrase ? c.phrase : "(null)");
  }
}

TEST(Crypter, PeriodSevenAndInverse) {
  CDaxCrypter crypter{};
  crypter.SetPassword("ABCDEFGH");
  // Encryption adds the key to the data, so zero bytes come out as the key itself. 15 bytes reach
  // index 14, the third use of key[0].
  std::string data(15, '\0');
  crypter.Encrypt(data.data(), unsigned(data.size()));
  EXPECT_EQ(static_cast<unsigned char>(data[0]), 66);
  EXPECT_EQ(static_cast<unsigned char>(data[7]), 66);  // byte 7 uses key[0] again
  EXPECT_EQ(static_cast<unsigned char>(data[14]), 66);
  EXPECT_EQ(static_cast<unsigned char>(data[6]), 135);

  // The \xFF is byte 20 and meets key[6], 135: 255 + 135 wraps to 134, and decryption has to wrap
  // back.
  std::string text = "The quick brown fox \xFF\x01";
  std::string copy = text;
  crypter.Encrypt(copy.data(), unsigned(copy.size()));
  EXPECT_NE(copy, text);
  crypter.Decrypt(copy.data(), unsigned(copy.size()));
  EXPECT_EQ(copy, text);
}

TEST(Crypter, NoKeyLeavesDataAndVerboseMarksIt) {
  LogOnlyCore core("crypter-verbose");
  core.core.verbose = true;
  CDaxCrypter crypter{};
  // The literal is split because "bcdef" are hex digits and would join the escape. The phrase
  // makes key[0] zero, which turns the cipher off.
  crypter.SetPassword("\xFF" "bcdefgh");
  std::string data = "plain";
  crypter.Decrypt(data.data(), 5);
  EXPECT_EQ(data, "plain");
  crypter.SetPassword("ABCDEFGH");
  crypter.Encrypt(data.data(), 5);
  // Each call leaves one mark, also the one that changes nothing.
  EXPECT_EQ(core.EngineLog(), "(NO_PW)(PW)");
}

// Whole blocks and their tails, at any alignment, give exactly the byte rule k -> key[k % 7].
TEST(Crypter, BlocksAndTailsFollowTheByteRule) {
  CDaxCrypter crypter{};
  crypter.SetPassword("Kx7#bQ2m");
  uint32_t state = 7;
  std::string plain(2000, '\0');
  // A fixed seed gives the same bytes on each run. The unsigned product wraps as defined, and the
  // shift takes the higher bits, which vary better than the low ones.
  for (char& c : plain) c = char((state = state * 1103515245u + 12345u) >> 23);
  // The lengths lie around 7, the key's period, and around 112 = 16 * 7, and include zero.
  for (size_t length : {0u, 1u, 6u, 7u, 8u, 111u, 112u, 113u, 229u, 1000u, 1999u}) {
    for (size_t offset : {0u, 1u, 5u}) {
      // This skips just 1999 bytes from offset 5, which would end at 2004; from offset 1 they end
      // exactly at 2000.
      if (offset + length > plain.size()) continue;
      std::string data = plain;
      crypter.Encrypt(&data[offset], unsigned(length));
      // The loop covers all 2000 bytes, so a write before or after the range is noticed too.
      for (size_t k = 0; k < plain.size(); ++k) {
        const bool inside = k >= offset && k < offset + length;
        // The key starts anew with each call: the first byte takes key[0] whatever the offset. The
        // cast brings the sum back into one byte.
        const unsigned char want = static_cast<unsigned char>(
            inside ? uint8_t(plain[k]) + crypter.key[(k - offset) % 7] : uint8_t(plain[k]));
        ASSERT_EQ(static_cast<unsigned char>(data[k]), want) << length << "@" << offset << " byte " << k;
      }
      crypter.Decrypt(&data[offset], unsigned(length));
      ASSERT_EQ(data, plain) << length << "@" << offset;
    }
  }
}
