// The list's and the pop-up's item models under Qt's own model tester, which checks after every change that the
// model told its views what it did (the right begin/end pair, the right rows and columns, data and headers that
// agree with the counts). Each model is driven through every operation its control uses: a fixed run over the edge
// cases, then a seeded random one.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ui/controls/qt/ListModel.h"
#include "ui/controls/qt/PopupModel.h"

namespace {
// What the model tester reports while it lives; other messages go on as before. The tester in its warning mode
// reports through the "qt.modeltest" category.
class TesterReports {
 public:
  TesterReports() {
    reports_.clear();
    previous_ = qInstallMessageHandler(Note);
  }
  ~TesterReports() { qInstallMessageHandler(previous_); }
  TesterReports(const TesterReports&) = delete;
  TesterReports& operator=(const TesterReports&) = delete;

  static std::string All() { return reports_.join("\n").toStdString(); }

 private:
  static void Note(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (context.category && QByteArray(context.category) == "qt.modeltest") reports_ << text;
    else if (previous_) previous_(type, context, text);
  }

  static inline QtMessageHandler previous_ = nullptr;
  static inline QStringList reports_;
};

std::vector<std::string> Texts(std::mt19937& random, int count) {
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) texts.push_back("項目" + std::to_string(random() % 1000));
  return texts;
}

std::vector<ListModel::Row> Rows(std::mt19937& random, int count, int columns) {
  std::vector<ListModel::Row> rows;
  for (int i = 0; i < count; ++i) rows.emplace_back(Texts(random, columns), columns);
  return rows;
}

int Below(std::mt19937& random, int n) { return int(random() % unsigned(n)); }
}  // namespace

TEST(ItemModelsTest, ListModelKeepsToTheModelRules) {
  const TesterReports reports;
  ListModel model;
  const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
  std::mt19937 random(20261216);

  // Empty: the operations that do nothing, then columns and headings before any row.
  model.RemoveAllRows();
  model.Reorder({});
  model.InsertRows(0, {});
  model.SetColumnCount(3);
  model.SetHeadings({QString("薬剤"), std::nullopt, QString("濃度")});
  model.SetHeading(1, "時刻");
  model.SetAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
  // Rows appended, put in front and in the middle; cells, columns, order and headings changed; rows taken out.
  model.InsertRows(0, Rows(random, 4, 3));
  model.InsertRows(0, Rows(random, 1, 3));
  model.InsertRows(2, Rows(random, 2, 3));
  model.SetCell(3, 1, u"12:00");
  model.SetCell(3, 1, u"12:00");
  model.SetAlignment(0, Qt::AlignCenter);
  model.Reorder({6, 5, 4, 3, 2, 1, 0});
  model.SetColumnCount(5);
  model.SetCell(0, 4, u"新しい列");
  model.SetHeadings({std::nullopt, std::nullopt, std::nullopt, std::nullopt, QString("備考")});
  model.SetColumnCount(1);
  model.RemoveRow(0);
  model.RemoveRow(model.Rows() - 1);
  model.RemoveAllRows();
  model.SetColumnCount(2);
  EXPECT_EQ(TesterReports::All(), "");

  const std::vector<std::function<void()>> operations = {
      [&] { model.InsertRows(Below(random, model.Rows() + 1), Rows(random, Below(random, 4), model.Columns())); },
      [&] {
        if (model.Rows() > 0) model.RemoveRow(Below(random, model.Rows()));
      },
      [&] {
        if (Below(random, 4) == 0) model.RemoveAllRows();
      },
      [&] {
        if (model.Rows() > 0) {
          model.SetCell(Below(random, model.Rows()), Below(random, model.Columns()),
                        QString::fromStdString(Texts(random, 1)[0]));
        }
      },
      [&] {
        std::vector<int> order(std::size_t(model.Rows()));
        for (int i = 0; i < model.Rows(); ++i) order[std::size_t(i)] = i;
        std::shuffle(order.begin(), order.end(), random);
        model.Reorder(order);
      },
      [&] { model.SetColumnCount(1 + Below(random, 5)); },
      [&] { model.SetHeading(Below(random, model.Columns()), QString::fromStdString(Texts(random, 1)[0])); },
      [&] {
        std::vector<ListModel::Heading> headings(std::size_t(model.Columns()));
        for (auto& heading : headings) {
          if (Below(random, 2) == 0) heading = QString::number(Below(random, 10));
        }
        model.SetHeadings(headings);
      },
      [&] {
        const Qt::Alignment side = Below(random, 2) == 0 ? Qt::AlignLeft : Qt::AlignRight;
        model.SetAlignment(Below(random, model.Columns()), side | Qt::AlignVCenter);
      },
  };
  for (int step = 0; step < 400; ++step) operations[std::size_t(Below(random, int(operations.size())))]();
  EXPECT_EQ(TesterReports::All(), "");
}

TEST(ItemModelsTest, PopupModelKeepsToTheModelRules) {
  const TesterReports reports;
  PopupModel model;
  const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
  std::mt19937 random(20261216);

  // Empty: the operations that do nothing; then items replaced, put in, taken out one by one and all at once.
  model.RemoveAll();
  model.Insert(0, {});
  model.ReplaceAll({});
  model.ReplaceAll({"経　　口", "急速静注", "点滴静注"});
  model.Insert(0, {PopupModel::Held("\xEF\xBB\xBF先頭")});
  model.Insert(2, {"中1", "中2"});
  model.Insert(model.Count(), {PopupModel::Held("末尾\xFF")});
  model.Remove(0);
  model.Remove(model.Count() - 1);
  model.RemoveAll();
  model.Insert(0, {"一つ"});
  model.Remove(0);
  EXPECT_EQ(TesterReports::All(), "");

  const std::vector<std::function<void()>> operations = {
      [&] { model.ReplaceAll(Texts(random, Below(random, 6))); },
      [&] { model.Insert(Below(random, model.Count() + 1), Texts(random, Below(random, 4))); },
      [&] {
        if (model.Count() > 0) model.Remove(Below(random, model.Count()));
      },
      [&] {
        if (Below(random, 4) == 0) model.RemoveAll();
      },
  };
  for (int step = 0; step < 400; ++step) operations[std::size_t(Below(random, int(operations.size())))]();
  EXPECT_EQ(TesterReports::All(), "");
}
