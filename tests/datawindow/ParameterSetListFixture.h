#pragma once
// The data window opened on a parameter-set file of a temporary folder, written as a test needs it, with the page
// of parameters forward: the start of the tests of the set lists and of the file they share with other copies. The
// sets they write and read back, and what the window says of the file.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "base/Numbers.h"
#include "datawindow/DataWindow.h"
#include "model/DMdl.h"
#include "support/DovixTest.h"
#include "support/TempFolder.h"
#include "ui/app/Harness.h"

// A one-compartment set's lines in the file: name, BW, Ka, CL, Vdst, Ke, BA, Thlf. Its values agree as the page
// computes them (CL = Ke × Vd, t1/2 = 0.693 / Ke), as a set the page stored does.
inline std::string OneSetLines(const std::string& name, const std::string& bw, const std::string& vd) {
  return name + "\n" + bw + "\n1.2\n" + Str(CDbl(vd) / 10) + "\n" + vd + "\n0.1\n0.8\n6.93\n";
}
// A two-compartment set's lines: name, BW2, Ka2, CL2, VolD2, K10, K12, K21, alpha, beta, BA2; α and β those of k10,
// k12 and k21.
inline std::string TwoSetLines(const std::string& name, const std::string& bw) {
  return name + "\n" + bw + "\n0.9\n0.06\n0.2\n0.3\n0.5\n0.3\n1.011\n0.0890\n0.7\n";
}

inline const std::string kA = OneSetLines("A", "60", "0.5");
inline const std::string kB = OneSetLines("B", "70", "0.6");
inline const std::string kC = OneSetLines("C", "80", "0.7");
inline const std::string kT = TwoSetLines("T", "50");
inline const std::string kABC = "3\n" + kA + kB + kC + "1\n" + kT;

// The sets of the file after each change of a list: the lines of kABC with the change made.
inline std::string AbcWith(const std::string& ones, int oneCount, const std::string& twos, int twoCount) {
  return std::to_string(oneCount) + "\n" + ones + (twoCount > 0 ? std::to_string(twoCount) + "\n" + twos : "");
}

using Texts = std::vector<std::string>;

// The pages of A, B, C and T as the fields show them, in OnePage's and TwoPage's order.
inline const Texts kPageA = {"A", "60", "1.2", "0.05", "0.5", "0.1", "0.8", "6.93"};
inline const Texts kPageB = {"B", "70", "1.2", "0.06", "0.6", "0.1", "0.8", "6.93"};
inline const Texts kPageC = {"C", "80", "1.2", "0.07", "0.7", "0.1", "0.8", "6.93"};
inline const Texts kPageT = {"T", "50", "0.06", "0.2", "0.5", "0.3", "0.3", "1.011", "0.0890", "0.9", "0.7"};

inline const std::string kAskEdit = "OkCancelWindow: パラメータセットの既定値を書き換えますが、よろしいですか？";
inline const std::string kAskDelete = "OkCancelWindow: 既定のパラメータセットから削除しますが、よろしいですか？";

// The name of the `number`th copy kept on the tests' day (SetUp's clock) of the damaged file at `path`.
inline std::string KeptCopyName(const std::string& path, int number = 1) {
  const std::filesystem::path file(path);
  return file.stem().string() + " (壊れたファイル 2026-12-16 " + std::to_string(number) + ")" +
         file.extension().string();
}

// The one question before a damaged parameter file is replaced: the file named, how the write found it, how many
// sets its replacement would lose (none when that is not known; nothing claimed of what is lost when every line was
// placed but not as the writer lays them out), and the copy of its bytes kept first; with "変更を加えて" when a
// change of a list asks, and the commit's word that it is made whatever the answer when the commit asks.
enum class Found { AsRead, Changed, Another };
enum class Asking { Change, Commit };
inline std::string AskReplacing(const std::string& path, Found found, std::optional<std::size_t> unread,
                                Asking asking = Asking::Change, int copy = 1) {
  const std::string named = "薬物動態パラメータファイル「" + path + "」";
  std::string question = "OkCancelWindow: ";
  switch (found) {
    case Found::AsRead: question += named + "は壊れています。"; break;
    case Found::Changed:
      question += named + "が、読み込んだ後に変更されていて、壊れています。ファイルの今の読み込めたパラメータセットを表示します。";
      break;
    case Found::Another:
      question += "環境設定で別の" + named +
                  "が指定されていて、そのファイルは壊れています。ファイルの今の読み込めたパラメータセットを表示します。";
      break;
  }
  if (!unread) {
    question += "書き換えると、読み込めなかった部分が失われます。そこにパラメータセットがいくつあったかはわかりません。";
  } else if (*unread == 0) {
    question += "ファイルの行はすべて読み込めたパラメータセットに当てはまりましたが、ファイルの形は正しくありません。"
                "書き換えると、ファイルは読み込めたパラメータセットだけになります。";
  } else {
    question += "書き換えると、読み込めなかったパラメータセット" + std::to_string(*unread) + "個が失われます。";
  }
  question += "書き換える前に、ファイルの今の中身を同じフォルダに「" + KeptCopyName(path, copy) + "」として残します。";
  if (asking == Asking::Commit)
    return question +
           "パラメータセットは、この答えにかかわらず設定します。答えで決まるのは、ファイルを書き換えるかどうかだけです。"
           "ファイルを書き換えますが、よろしいですか？";
  return question + "変更を加えてファイルを書き換えますが、よろしいですか？";
}

// A set name typed on a page, and what is then done with it.
enum class NameOp { Append, Edit, Commit };
struct NameCase {
  const char* what;
  bool two;  // on the two-compartment page
  NameOp op;
  const char* name;
};

class ParameterSetListTest : public DovixTest {
 protected:
  void SetUp() override {
    DovixTest::SetUp();
    DMdl::DefaultParamFile = folder.File("ParameterSet");
    Date::SetClockForTests(Date(2026, 12, 16, 9, 30));
  }

  // The copies of damaged files kept in the folder so far, removed, so that the next is the day's first again.
  void RemoveKeptCopies() const {
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
      if (entry.path().filename().string().find("(壊れたファイル ") != std::string::npos) copies.push_back(entry.path());
    for (const auto& copy : copies) std::filesystem::remove(copy);
  }

  // The name refused by the operation with `refusal`, and nothing changed (the list tests).
  void ExpectNameRefused(const NameCase& c, const std::string& refusal);

  DataWindow* Open(const std::string& file) {
    TempFolder::Put(DMdl::DefaultParamFile, file);
    return Reopen();
  }
  // The window as the next New Data makes it: the file read afresh.
  DataWindow* Reopen() {
    if (w) {
      EXPECT_TRUE(w->Close());
    }
    w = DataWindow::ImplicitInstance();
    w->DataSetPanel->SetValue(2);
    return w;
  }

  Texts Rows(Listbox* list) const {
    Texts rows;
    for (int i = 0; i < list->ListCount(); ++i) rows.push_back(list->List(i));
    return rows;
  }
  Texts OnePage() const {
    Texts texts;
    for (EditField* f :
         {w->Parameters.SetNameField1, w->Parameters.BodyWeight1, w->Parameters.Kabsorb1, w->Parameters.Clearance1,
          w->Parameters.VolDistr1, w->Parameters.Keliminate1, w->Parameters.BioAvail1, w->Parameters.HalfLife1})
      texts.push_back(f->Text());
    return texts;
  }
  // The two-compartment page's fields in the order of kPageT.
  static std::vector<EditField*> TwoPageFields(const ParameterPage& p) {
    return {p.SetNameField2, p.BodyWeight2, p.Clearance2, p.VolDistr2, p.Rc12,       p.Rc21,
            p.Rc10,          p.alpha,       p.beta,       p.Kabsorb2,  p.BioAvail2};
  }
  Texts TwoPage() const {
    Texts texts;
    for (EditField* f : TwoPageFields(w->Parameters)) texts.push_back(f->Text());
    return texts;
  }
  // The two-compartment page typed as `texts` has it (as kPageT), the way the user types a set after New.
  static void TypeTwoPage(const ParameterPage& p, const Texts& texts) {
    const std::vector<EditField*> fields = TwoPageFields(p);
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->SetText(texts[i]);
  }
  // New, Append, Edit, Delete of a page and the commit button, "1" enabled.
  std::string Buttons1() const {
    return Flags({w->Parameters.NewButton1, w->Parameters.PKSet1AppendButton, w->Parameters.PKSet1EditButton,
                  w->Parameters.PKSet1KillButton, w->Parameters.PkPrmSetEndBtn});
  }
  std::string Buttons2() const {
    return Flags({w->Parameters.NewButton2, w->Parameters.PKSet2AppendButton, w->Parameters.PKSet2EditButton,
                  w->Parameters.PKSet2KillButton, w->Parameters.PkPrmSetEndBtn});
  }
  static std::string Flags(std::initializer_list<PushButton*> buttons) {
    std::string flags;
    for (PushButton* b : buttons) flags += b->Enabled() ? '1' : '0';
    return flags;
  }
  static Texts MessageTexts() {
    Texts texts;
    for (const auto& m : Harness::Messages())
      if (m.Kind == "MsgBox" || m.Kind == "AlartWindow" || m.Kind == "OkCancelWindow")
        texts.push_back(m.Kind + ": " + m.Text);
    return texts;
  }
  std::string File() const { return TempFolder::Get(DMdl::DefaultParamFile); }
  // The messages shown since `count` were.
  static Texts MessagesSince(std::size_t count) {
    const Texts shown = MessageTexts();
    return Texts(shown.begin() + std::ptrdiff_t(std::min(count, shown.size())), shown.end());
  }

  TempFolder folder;
  DataWindow* w = nullptr;
};
