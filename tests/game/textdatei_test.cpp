// SPDX-License-Identifier: GPL-3.0-or-later
// The bounded reader of small text files: what it reads, and what it refuses without waiting.
#include "game/textdatei.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "tests/game/testordner.h"

namespace {

namespace fs = std::filesystem;

class Textdatei : public TTestordner {
 protected:
  // Returns the path, so that a test can create the file within the call that reads it. Binary
  // mode keeps the bytes as given.
  std::string Lege(const char* Name, const std::string& Text) {
    const fs::path Pfad = Ordner / Name;
    std::ofstream(Pfad, std::ios::binary) << Text;
    return Pfad.string();
  }
};

TEST_F(Textdatei, ReadsAFileUpToTheLimitAndRefusesOneByteMore) {
  // The length is passed because of the zero byte in the middle: built from the literal alone, the
  // string would end after "zweite", at 18 bytes instead of 25.
  const std::string Text("erste Zeile\nzweite\0Zeile\n", 25);
  const TTextdatei Genau = LiesTextdatei(Lege("genau", Text), Text.size());
  ASSERT_EQ(Genau.Ergebnis, TTextdatei::Gelesen);
  EXPECT_EQ(Genau.Text, Text);
  // The limit is inclusive, so even a limit of 0 admits an empty file.
  EXPECT_EQ(LiesTextdatei(Lege("leer", ""), 0).Ergebnis, TTextdatei::Gelesen);
  EXPECT_EQ(LiesTextdatei(Lege("gross", Text), Text.size() - 1).Ergebnis, TTextdatei::ZuGross);
}

TEST_F(Textdatei, NamesTheSystemsReasonWhenAFileCannotBeRead) {
  const TTextdatei Fehlt = LiesTextdatei((Ordner / "fehlt").string(), 100);
  EXPECT_EQ(Fehlt.Ergebnis, TTextdatei::Unlesbar);
  EXPECT_EQ(Fehlt.Fehlernummer, ENOENT);
  const TTextdatei Ordnerdatei = LiesTextdatei(Ordner.string(), 100);
  EXPECT_EQ(Ordnerdatei.Ergebnis, TTextdatei::Unlesbar);
  EXPECT_EQ(Ordnerdatei.Fehlernummer, EISDIR);
}

// A pipe with no writer would hold a blocking reader forever; the test would hang.
TEST_F(Textdatei, RefusesPipesAndDevicesWithoutWaitingForThem) {
  const std::string Rohr = (Ordner / "rohr").string();
  ASSERT_EQ(::mkfifo(Rohr.c_str(), 0600), 0);
  EXPECT_EQ(LiesTextdatei(Rohr, 100).Ergebnis, TTextdatei::KeineDatei);
  // This device never ends, so a reader that went by size alone would answer ZuGross; KeineDatei
  // shows that the kind of file decides.
  EXPECT_EQ(LiesTextdatei("/dev/zero", 100).Ergebnis, TTextdatei::KeineDatei);
}

TEST(Textstrom, ReadsAnOpenPipeToItsEnd) {
  int Ende[2];
  ASSERT_EQ(::pipe(Ende), 0);
  ASSERT_EQ(::write(Ende[1], "0 1\n2 3\n", 8), 8);
  ::close(Ende[1]);
  // The writing end has to be closed before this call, or the reader would wait for more input
  // instead of seeing the end.
  const TTextdatei T = LiesTextstrom(Ende[0], 100);
  ::close(Ende[0]);
  ASSERT_EQ(T.Ergebnis, TTextdatei::Gelesen);
  EXPECT_EQ(T.Text, "0 1\n2 3\n");
}

}  // namespace
