// The online highscore client: stores a challenge score on the MySQL server and reports its rank.
// The server, account and database come from the client option files, group [bulwark3]
// (~/.my.cnf, /etc/mysql/my.cnf, ...); the program holds none of them and logs none of them.
#pragma once

#include <cstdint>
#include <ctime>

// Stores one row in table "hs_bk3_<challengeIndex>" and ranks it; returns the OnlineResult
// (1..6 or 101 a rank, -1 a statement failed, -2 no connection or nothing stored, -3 not ranked).
// An index outside 0..5 gives -1 without connecting.
int32_t SubmitOnlineScore(int32_t challengeIndex, int32_t score, const char* name);

// The submission the results screen calls: SubmitOnlineScore, or a test's stand-in.
typedef int32_t (*ScoreSubmitter)(int32_t challengeIndex, int32_t score, const char* name);
extern ScoreSubmitter submitOnlineScore;

// The rank rule over the rows read, highest score first: the last of the first six rows whose
// score equals ours gives the rank (101 when none does); once a seventh row comes, a rank of 1 to
// 5 stands and anything else gives -3.
struct CRankCount {
  int32_t score;   // ours
  int32_t result;  // 101 until a row matches
  int32_t rows;    // rows counted so far
  explicit CRankCount(int32_t ourScore) : score(ourScore), result(101), rows(0) {}
  // Counts the next row; false when it is the seventh, which ends the count.
  bool AddRow(int32_t rowScore);
  // The OnlineResult of the rows counted.
  int32_t Result() const;
};

// The date of a row: the local date of when as "07 of Mar, 2008" (C-locale month names).
void FormatOnlineDate(std::time_t when, char out[256]);
