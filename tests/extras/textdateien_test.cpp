/*
 * Checks reading and writing whole text files on the real file system. Each test starts with an
 * empty directory, and the helpers there use plain streams, so a fault shared by ReadTextFile and
 * WriteTextFile could not hide itself. Failures are judged by the reason returned and by what is
 * left in the directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "toolkit/textfiles.h"

namespace {

namespace fs = std::filesystem;

class TextFiles : public ::testing::Test {
 protected:
  TextFiles() {
    Ordner = fs::temp_directory_path() /
             ("turmelo-textfiles-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An earlier run that broke off may have had the same process id, and its files would upset
    // the counts.
    fs::remove_all(Ordner);
    fs::create_directories(Ordner);
  }
  ~TextFiles() override { fs::remove_all(Ordner); }

  static std::string Inhalt(const fs::path& Pfad) {
    std::ifstream Datei(Pfad, std::ios::binary);
    std::stringstream S;
    S << Datei.rdbuf();
    return S.str();
  }
  static void Lege(const fs::path& Pfad, const std::string& Text) {
    std::ofstream(Pfad, std::ios::binary) << Text;
  }

  fs::path Ordner;
};

TEST_F(TextFiles, ReadsWhatWasWrittenUpToTheLimit) {
  // The length is given because the text holds a zero byte: 12 + 6 + 1 + 6 = 25. Without it the
  // string would end after "zweite".
  const std::string Text("erste Zeile\nzweite\0Zeile\n", 25);
  std::string Fehler;
  ASSERT_TRUE(WriteTextFile(Ordner / "a.txt", Text, Fehler)) << Fehler;
  const TFileText Gelesen = ReadTextFile(Ordner / "a.txt", Text.size());
  EXPECT_EQ(Gelesen.Result, TFileText::Read);
  EXPECT_EQ(Gelesen.Text, Text);
  // The limit itself is allowed: 25 bytes pass at 25 and are refused at 24.
  EXPECT_EQ(ReadTextFile(Ordner / "a.txt", Text.size() - 1).Result, TFileText::TooLarge);
}

TEST_F(TextFiles, ReportsWhatCannotBeRead) {
  // The second path is the directory itself, which exists but is no file to read.
  for (const fs::path& Pfad : {Ordner / "fehlt.txt", Ordner}) {
    const TFileText Gelesen = ReadTextFile(Pfad, 1000);
    EXPECT_EQ(Gelesen.Result, TFileText::Unreadable) << Pfad;
    EXPECT_TRUE(Gelesen.Text.empty());
  }
  EXPECT_FALSE(ReadTextFile(Ordner / "fehlt.txt", 1000).SystemError.empty());
}

TEST_F(TextFiles, WritingReplacesTheFileInsteadOfWritingIntoIt) {
  // A second name for the old file still sees the old text afterwards: the new text went
  // to a file of its own that took the name over, so the old one was never half-written.
  const fs::path Datei = Ordner / "partie.txt";
  Lege(Datei, "alte Partie\n");
  fs::create_hard_link(Datei, Ordner / "zweitname.txt");
  std::string Fehler;
  ASSERT_TRUE(WriteTextFile(Datei, "neue Partie\n", Fehler)) << Fehler;
  EXPECT_EQ(Inhalt(Datei), "neue Partie\n");
  EXPECT_EQ(Inhalt(Ordner / "zweitname.txt"), "alte Partie\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(Ordner), fs::directory_iterator()), 2)
      << "no temporary file is left behind";
}

TEST_F(TextFiles, AFailedWriteSaysWhyAndLeavesNothing) {
  std::string Fehler;
  // The missing parent directory must not be created on the way.
  EXPECT_FALSE(WriteTextFile(Ordner / "fehlt" / "partie.txt", "x", Fehler));
  EXPECT_FALSE(Fehler.empty());
  EXPECT_FALSE(fs::exists(Ordner / "fehlt"));
  // A directory in the way is not replaced.
  fs::create_directory(Ordner / "ordner");
  EXPECT_FALSE(WriteTextFile(Ordner / "ordner", "x", Fehler));
  EXPECT_TRUE(fs::is_directory(Ordner / "ordner"));
  // The one entry is "ordner" itself.
  EXPECT_EQ(std::distance(fs::directory_iterator(Ordner), fs::directory_iterator()), 1);
}

}  // namespace
