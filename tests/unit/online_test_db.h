// A database of its own for one test on the private MariaDB test server (scripts/test-db, found
// through BK3_TEST_DB_HOME), holding the six highscore tables. HOME is pointed at a folder whose
// .my.cnf includes the server's options and sends the game's group [bulwark3] to that database.
#pragma once

#include <mysql.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "TestSupport.h"

class OnlineTestDb {
 public:
  struct Row {
    int score;
    std::string name;
    std::string date;
  };

  // False, with the reason in error, when the test server is not there.
  bool Open(const std::string& folder) {
    const char* shared = std::getenv("BK3_TEST_DB_HOME");
    if (!shared || !*shared) {
      error = "BK3_TEST_DB_HOME is not set: scripts/test starts the test server (scripts/test-db)";
      return false;
    }
    shared_ = shared;
    home_ = folder + "/home";
    mkdir(home_.c_str(), 0700);
    name = "bk3t_" + std::to_string(getpid());
    SetGameOptions("");
    admin_ = mysql_init(nullptr);
    mysql_options(admin_, MYSQL_READ_DEFAULT_GROUP, "bulwark3_admin");
    if (!mysql_real_connect(admin_, nullptr, nullptr, nullptr, nullptr, 0, nullptr, 0)) {
      error = std::string("admin connection: ") + mysql_error(admin_);
      return false;
    }
    if (!Exec("DROP DATABASE IF EXISTS " + name) || !Exec("DROP DATABASE IF EXISTS " + Other()) ||
        !Exec("CREATE DATABASE " + name) || !CreateTables(name) ||
        !Exec("GRANT SELECT, INSERT ON " + name + ".* TO " + kGameAccount))
      return false;
    open_ = true;
    return true;
  }

  ~OnlineTestDb() {
    if (admin_) {
      if (open_) {
        Exec("DROP DATABASE IF EXISTS " + name);
        Exec("DROP DATABASE IF EXISTS " + Other());
      }
      mysql_close(admin_);
    }
  }

  // The game's client options: the server's, this test's database, then overrides for the group
  // [bulwark3], one per line ("port=1", "database=x").
  void SetGameOptions(const std::string& overrides) {
    std::ofstream out(home_ + "/.my.cnf", std::ios::trunc);
    out << "!include " << shared_ << "/.my.cnf\n[bulwark3]\ndatabase=" << name << "\n" << overrides << "\n";
    out.close();
    setenv("HOME", home_.c_str(), 1);
  }

  // A second database the test may fill as it needs; dropped with the first.
  std::string Other() const { return name + "_x"; }

  bool Exec(const std::string& sql) {
    if (mysql_query(admin_, sql.c_str()) == 0) {
      if (MYSQL_RES* r = mysql_store_result(admin_)) mysql_free_result(r);
      return true;
    }
    error = sql + ": " + mysql_error(admin_);
    return false;
  }

  // The six tables as the server keeps them (scripts/highscore-tables.sql).
  bool CreateTables(const std::string& database) {
    std::ifstream in(SourceDir() + "/scripts/highscore-tables.sql");
    std::string line, sql;
    while (std::getline(in, line))
      if (line.compare(0, 2, "--") != 0) sql += line + "\n";
    if (!Exec("USE " + database)) return false;
    std::stringstream statements(sql);
    std::string statement;
    int made = 0;
    while (std::getline(statements, statement, ';')) {
      if (statement.find_first_not_of(" \n") == std::string::npos) continue;
      if (!Exec(statement)) return false;
      ++made;
    }
    if (made != 6) error = "expected six tables in highscore-tables.sql";
    return made == 6;
  }

  // Rows with these scores (name "seed") in table hs_bk3_<table>.
  bool Seed(int table, const std::vector<int>& scores) {
    for (int s : scores)
      if (!Exec("INSERT INTO " + Table(table) + " (score, name, date) VALUES (" + std::to_string(s) +
                ", 'seed', '01 of Jan, 2000')"))
        return false;
    return true;
  }

  bool Empty(int table) { return Exec("DELETE FROM " + Table(table)); }

  // Every row (of this test's database, or another), highest score first, equal scores in the
  // order they were stored.
  std::vector<Row> Rows(int table, const std::string& database = "") {
    std::vector<Row> rows;
    const std::string from = database.empty() ? Table(table) : database + ".hs_bk3_" + std::to_string(table);
    if (mysql_query(admin_, ("SELECT score, name, date FROM " + from).c_str()) != 0) return rows;
    MYSQL_RES* r = mysql_store_result(admin_);
    if (!r) return rows;
    while (MYSQL_ROW row = mysql_fetch_row(r)) {
      unsigned long* lengths = mysql_fetch_lengths(r);
      rows.push_back({std::atoi(row[0]), std::string(row[1], lengths[1]), std::string(row[2], lengths[2])});
    }
    mysql_free_result(r);
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
    return rows;
  }

  std::string Table(int table) const { return name + ".hs_bk3_" + std::to_string(table); }

  // The game's account on the test server (scripts/test-db).
  static constexpr const char* kGameAccount = "'bk3game'@'127.0.0.1'";

  std::string name;   // this test's database
  std::string error;  // the last failure

 private:
  MYSQL* admin_ = nullptr;
  bool open_ = false;
  std::string shared_;
  std::string home_;
};
