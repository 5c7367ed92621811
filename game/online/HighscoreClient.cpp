// The online highscore client over the MySQL client library (MariaDB Connector/C).
#include "online/HighscoreClient.h"

#include <mysql.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

#include "DaxLog.h"
#include "app/GameApp.h"
#include "atomicfile.h"

ScoreSubmitter submitOnlineScore = SubmitOnlineScore;

namespace {

// The option-file group that holds host, port, user, password and database.
const char kOptionGroup[] = "bulwark3";
// Seconds: a server that is down or silent must not freeze the game for long.
const unsigned int kConnectTimeout = 5;
const unsigned int kReadTimeout = 10;
const unsigned int kWriteTimeout = 10;

const char kScoresFile[] = "LastOnlineScores.txt";
const char kScoresHeader[] = "\r\nRank\tScore\tName\t\tDate\r\n\r\n";
static_assert(sizeof kScoresHeader - 1 == 27, "the scores file holds the 27-byte header");

// The game never sends a file: a server's request for one ("LOAD DATA LOCAL INFILE") is refused
// whatever the option files allow.
int RefuseLocalFile(void**, const char*, void*) { return 1; }
int ReadNoLocalFile(void*, char*, unsigned int) { return -1; }
void EndNoLocalFile(void*) {}
int NoLocalFileError(void*, char* message, unsigned int size) {
  std::snprintf(message, size, "local files are not sent");
  return 2000;  // CR_UNKNOWN_ERROR
}

// One row through a prepared statement: the score, the name and the date are bound as values.
bool InsertScore(MYSQL* db, const char* table, int32_t score, const char* name, const char* date) {
  char sql[96];
  std::snprintf(sql, sizeof sql, "INSERT INTO %s (score, name, date) VALUES (?, ?, ?)", table);
  MYSQL_STMT* stmt = mysql_stmt_init(db);
  if (!stmt) return false;
  bool ok = mysql_stmt_prepare(stmt, sql, static_cast<unsigned long>(std::strlen(sql))) == 0;

  int32_t scoreValue = score;
  unsigned long nameLength = static_cast<unsigned long>(strnlen(name, 11));
  unsigned long dateLength = static_cast<unsigned long>(std::strlen(date));
  MYSQL_BIND params[3];
  std::memset(params, 0, sizeof params);
  params[0].buffer_type = MYSQL_TYPE_LONG;
  params[0].buffer = &scoreValue;
  params[1].buffer_type = MYSQL_TYPE_STRING;
  params[1].buffer = const_cast<char*>(name);
  params[1].buffer_length = nameLength;
  params[1].length = &nameLength;
  params[2].buffer_type = MYSQL_TYPE_STRING;
  params[2].buffer = const_cast<char*>(date);
  params[2].buffer_length = dateLength;
  params[2].length = &dateLength;

  ok = ok && mysql_stmt_param_count(stmt) == 3 && !mysql_stmt_bind_param(stmt, params) &&
       mysql_stmt_execute(stmt) == 0 && mysql_stmt_affected_rows(stmt) == 1;
  mysql_stmt_close(stmt);
  return ok;
}

// A score field as a decimal integer; false for NULL.
bool ReadScoreField(const char* field, int32_t* value) {
  if (!field) return false;
  const long long v = std::strtoll(field, nullptr, 10);
  *value = v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
  return true;
}

}  // namespace

bool CRankCount::AddRow(int32_t rowScore) {
  ++rows;
  if (rows > 6) return false;
  if (rowScore == score) result = rows;
  return true;
}

int32_t CRankCount::Result() const {
  if (rows > 6 && result > 5) return -3;
  return result;
}

void FormatOnlineDate(std::time_t when, char out[256]) {
  out[0] = '\0';
  std::tm local;
  if (!localtime_r(&when, &local)) return;
  // Month names of the C locale whatever the process locale is.
  locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  if (!c) return;
  if (strftime_l(out, 256, "%d of %b, %Y", &local, c) == 0) out[0] = '\0';
  freelocale(c);
}

int32_t SubmitOnlineScore(int32_t challengeIndex, int32_t score, const char* name) {
  if (challengeIndex < 0 || challengeIndex > 5 || !name) return -1;
  char table[16];
  std::snprintf(table, sizeof table, "hs_bk3_%d", int(challengeIndex));
  CDaxLog& log = engine.gameLog;

  MYSQL* db = mysql_init(nullptr);
  if (db) {
    mysql_options(db, MYSQL_READ_DEFAULT_GROUP, kOptionGroup);
    mysql_options(db, MYSQL_OPT_CONNECT_TIMEOUT, &kConnectTimeout);
    mysql_options(db, MYSQL_OPT_READ_TIMEOUT, &kReadTimeout);
    mysql_options(db, MYSQL_OPT_WRITE_TIMEOUT, &kWriteTimeout);
    mysql_set_local_infile_handler(db, RefuseLocalFile, ReadNoLocalFile, EndNoLocalFile, NoLocalFileError, nullptr);
  }
  // Everything else comes from the option group; the library's error text is not logged, since
  // it may name the server or the account.
  if (!db || !mysql_real_connect(db, nullptr, nullptr, nullptr, nullptr, 0, nullptr, 0)) {
    log << " !ERROR: Can't connect to mySQL database!\n";
    if (db) mysql_close(db);
    return -2;
  }
  log << " !Connected to mySQL database!\n";

  char date[256];
  FormatOnlineDate(std::time(nullptr), date);
  log << " !Date: " << date << "\n";

  // Nothing was stored when this fails, so the player may send again.
  if (!InsertScore(db, table, score, name, date)) {
    log << " !ERROR: Can't query mySQL database (ADD_ENTRY)!\n";
    mysql_close(db);
    return -2;
  }
  log << " !Wrote score to database!\n";

  char sql[96];
  std::snprintf(sql, sizeof sql, "SELECT score, name, date FROM %s ORDER BY score DESC LIMIT 7", table);
  if (mysql_query(db, sql) != 0) {
    log << " !ERROR: Can't query mySQL database (SELECT)!\n";
    mysql_close(db);
    return -1;
  }
  log << " !Got sorted row data!\n";
  MYSQL_RES* rows = mysql_store_result(db);
  if (!rows || mysql_num_fields(rows) == 0) {
    log << " !ERROR: Can't query mySQL database (SELECT)!\n";
    if (rows) mysql_free_result(rows);
    mysql_close(db);
    return -1;
  }
  log << " !Stored results!\n";

  WriteFileAtomic(kScoresFile, kScoresHeader, sizeof kScoresHeader - 1);  // nothing when it fails

  CRankCount rank(score);
  while (MYSQL_ROW row = mysql_fetch_row(rows)) {
    int32_t value = 0;
    if (!ReadScoreField(row[0], &value)) {
      log << " !ERROR: Can't query mySQL database (SELECT)!\n";
      mysql_free_result(rows);
      mysql_close(db);
      return -1;
    }
    log << "In field " << 0 << " the score is " << value << ".\n";
    if (!rank.AddRow(value)) {
      log << "We have more than 5 items! (wCounter > 5).\n";
      mysql_free_result(rows);
      mysql_close(db);
      log << "Checking resulting rank... (Looser or Winner?).\n";
      return rank.Result();
    }
    if (rank.result == rank.rows) log << "Found our entry in DB. Rank is " << rank.rows << "\n";
  }
  log << " !Done! Closing connection...!\n";
  mysql_free_result(rows);
  mysql_close(db);
  return rank.Result();
}
