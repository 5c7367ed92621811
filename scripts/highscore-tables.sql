-- The six online highscore tables, one per challenge map (Rescue1, Rescue2, Survival1, Survival2,
-- Cash1, Cash2). The game only inserts rows and reads them sorted by score; the name keeps its
-- trailing blanks (VARCHAR, not CHAR), the date is the game's text ("07 of Mar, 2008").
CREATE TABLE IF NOT EXISTS hs_bk3_0 (score INT NOT NULL, name VARCHAR(11) NOT NULL, date VARCHAR(64) NOT NULL);
CREATE TABLE IF NOT EXISTS hs_bk3_1 (score INT NOT NULL, name VARCHAR(11) NOT NULL, date VARCHAR(64) NOT NULL);
CREATE TABLE IF NOT EXISTS hs_bk3_2 (score INT NOT NULL, name VARCHAR(11) NOT NULL, date VARCHAR(64) NOT NULL);
CREATE TABLE IF NOT EXISTS hs_bk3_3 (score INT NOT NULL, name VARCHAR(11) NOT NULL, date VARCHAR(64) NOT NULL);
CREATE TABLE IF NOT EXISTS hs_bk3_4 (score INT NOT NULL, name VARCHAR(11) NOT NULL, date VARCHAR(64) NOT NULL);
CREATE TABLE IF NOT EXISTS hs_bk3_5 (score INT NOT NULL, name VARCHAR(11) NOT NULL, date VARCHAR(64) NOT NULL);
