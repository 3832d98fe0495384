// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a small text file whole or not at all: the old file survives every failure byte
// for byte, no temporary file is left, and the reason is told.
#include "game/textdatei_schreiben.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/textdatei.h"
#include "tests/game/groessengrenze.h"
#include "tests/game/testordner.h"

namespace {

namespace fs = std::filesystem;

class TextFiles : public TTestordner {
 protected:
  static std::string Inhalt(const fs::path& Pfad) {
    std::ifstream Datei(Pfad, std::ios::binary);
    std::stringstream S;
    S << Datei.rdbuf();
    return S.str();
  }
  static void Lege(const fs::path& Pfad, const std::string& Text) {
    std::ofstream(Pfad, std::ios::binary) << Text;
  }
  long Dateien() const {
    return std::distance(fs::directory_iterator(Ordner), fs::directory_iterator());
  }
};

TEST_F(TextFiles, ReadsWhatWasWrittenUpToTheLimit) {
  const std::string Text("erste Zeile\nzweite\0Zeile\n", 25);
  ASSERT_EQ(SchreibeTextdatei(Ordner / "a.txt", Text).Ergebnis, TSchreiben::Geschrieben);
  const TTextdatei Gelesen = LiesTextdatei(Ordner / "a.txt", Text.size());
  EXPECT_EQ(Gelesen.Ergebnis, TTextdatei::Gelesen);
  EXPECT_EQ(Gelesen.Text, Text);
  EXPECT_EQ(LiesTextdatei(Ordner / "a.txt", Text.size() - 1).Ergebnis, TTextdatei::ZuGross);
}

TEST_F(TextFiles, WritingReplacesTheFileInsteadOfWritingIntoIt) {
  // A second name for the old file still sees the old text afterwards: the new text went
  // to a file of its own that took the name over, so the old one was never half-written.
  const fs::path Datei = Ordner / "partie.txt";
  Lege(Datei, "alte Partie\n");
  fs::permissions(Datei, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_hard_link(Datei, Ordner / "zweitname.txt");
  ASSERT_EQ(SchreibeTextdatei(Datei, "neue Partie\n").Ergebnis, TSchreiben::Geschrieben);
  EXPECT_EQ(Inhalt(Datei), "neue Partie\n");
  EXPECT_EQ(Inhalt(Ordner / "zweitname.txt"), "alte Partie\n");
  EXPECT_EQ(fs::status(Datei).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Dateien(), 2) << "no temporary file is left behind";
}

TEST_F(TextFiles, ALinkKeepsPointingAtTheFileItNames) {
  Lege(Ordner / "echt.txt", "alt\n");
  fs::create_symlink("echt.txt", Ordner / "verweis.txt");
  ASSERT_EQ(SchreibeTextdatei(Ordner / "verweis.txt", "neu\n").Ergebnis, TSchreiben::Geschrieben);
  EXPECT_TRUE(fs::is_symlink(Ordner / "verweis.txt"));
  EXPECT_EQ(Inhalt(Ordner / "echt.txt"), "neu\n");
  EXPECT_EQ(Dateien(), 2);
}

TEST_F(TextFiles, AFailedWriteSaysWhyAndLeavesNothing) {
  const TSchreiben Fehlt = SchreibeTextdatei(Ordner / "fehlt" / "partie.txt", "x");
  EXPECT_EQ(Fehlt.Ergebnis, TSchreiben::Fehlgeschlagen);
  EXPECT_EQ(Fehlt.Fehlernummer, ENOENT);
  EXPECT_FALSE(fs::exists(Ordner / "fehlt"));
  // A directory in the way is not replaced.
  fs::create_directory(Ordner / "ordner");
  EXPECT_EQ(SchreibeTextdatei(Ordner / "ordner", "x").Fehlernummer, EISDIR);
  EXPECT_TRUE(fs::is_directory(Ordner / "ordner"));
  EXPECT_EQ(Dateien(), 1);
}

// Writing to a pipe would wait for a reader, and replacing it or a device by a plain file
// would destroy what stood there.
TEST_F(TextFiles, RefusesToReplaceAnythingButAFile) {
  const fs::path Rohr = Ordner / "rohr";
  ASSERT_EQ(::mkfifo(Rohr.c_str(), 0600), 0);
  EXPECT_EQ(SchreibeTextdatei(Rohr, "x").Ergebnis, TSchreiben::KeineDatei);
  EXPECT_TRUE(fs::is_fifo(Rohr));
  EXPECT_EQ(SchreibeTextdatei("/dev/null", "x").Ergebnis, TSchreiben::KeineDatei);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(Dateien(), 1);
}

TEST_F(TextFiles, ADiskThatFillsUpKeepsTheOldFileByteForByte) {
  const std::string Alt = "3D-Turmelo-Partie 1\n0 0\n1 1\n";
  const std::string Neu = Alt + "2 2\n3 3\n0 1\n1 2\n";
  // Nothing at all fits, or the text fits only in part and a later write fails.
  for (const rlim_t Grenze : {rlim_t{0}, rlim_t{10}}) {
    const fs::path Datei = Ordner / "partie.turmelo";
    Lege(Datei, Alt);
    TSchreiben S;
    {
      const TGroessengrenze Grenzwert(Grenze);
      S = SchreibeTextdatei(Datei, Neu);
    }
    EXPECT_EQ(S.Ergebnis, TSchreiben::Fehlgeschlagen) << Grenze;
    EXPECT_EQ(S.Fehlernummer, EFBIG) << Grenze;
    EXPECT_EQ(Inhalt(Datei), Alt) << Grenze;
    EXPECT_EQ(Dateien(), 1) << "the temporary file is gone, limit " << Grenze;
  }
}

TEST(SystemErrorText, NamesTheReasonsAPlayerMeetsInGerman) {
  EXPECT_EQ(Systemfehlertext(ENOSPC), "Kein Platz auf dem Gerät");
  EXPECT_EQ(Systemfehlertext(EFBIG), "Die Datei wäre zu groß");
  EXPECT_FALSE(Systemfehlertext(EIO).empty());
}

}  // namespace
