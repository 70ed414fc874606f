#pragma once
// What a model tells its views: each signal of a change of its rows, columns, cells or headings counted by name, for
// tests that check a change is told once.
#include <QAbstractItemModel>
#include <QObject>
#include <map>
#include <string>
#include <utility>

class ModelSignals {
 public:
  explicit ModelSignals(const QAbstractItemModel* model) {
    Count(model, &QAbstractItemModel::rowsInserted, "rowsInserted");
    Count(model, &QAbstractItemModel::rowsRemoved, "rowsRemoved");
    Count(model, &QAbstractItemModel::dataChanged, "dataChanged");
    Count(model, &QAbstractItemModel::layoutChanged, "layoutChanged");
    Count(model, &QAbstractItemModel::modelReset, "modelReset");
    Count(model, &QAbstractItemModel::headerDataChanged, "headerDataChanged");
    Count(model, &QAbstractItemModel::columnsInserted, "columnsInserted");
    Count(model, &QAbstractItemModel::columnsRemoved, "columnsRemoved");
  }
  ModelSignals(const ModelSignals&) = delete;
  ModelSignals& operator=(const ModelSignals&) = delete;

  // The signals told since the last call, and counting starts again.
  std::map<std::string, int> Take() { return std::exchange(told_, {}); }

 private:
  template <typename Signal>
  void Count(const QAbstractItemModel* model, Signal signal, const char* name) {
    QObject::connect(model, signal, &listening_, [this, name] { ++told_[name]; });
  }

  std::map<std::string, int> told_;
  QObject listening_;  // the connections end with the counter, before the model
};
