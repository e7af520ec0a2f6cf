-- Five sittings of two tests with known figures, for the report's tests. Written in the current schema by
-- hand, as another program might; the first sitting's pass mark is unknown, as for one kept by the first
-- version. Times are 2026-03-02 09:30 UTC and every second day an hour later.
BEGIN;
CREATE TABLE sittings(id INTEGER PRIMARY KEY, started_at INTEGER, marked_at INTEGER NOT NULL,
    data_root TEXT NOT NULL, category TEXT NOT NULL, test TEXT NOT NULL, total_points INTEGER NOT NULL,
    score INTEGER NOT NULL, percentage INTEGER NOT NULL, verdict TEXT NOT NULL, minutes_used REAL NOT NULL,
    pass_mark INTEGER);
CREATE TABLE questions(sitting_id INTEGER NOT NULL REFERENCES sittings(id) ON DELETE CASCADE,
    slot INTEGER NOT NULL, question_set TEXT NOT NULL, number INTEGER NOT NULL, level TEXT NOT NULL,
    points TEXT NOT NULL, area_title TEXT NOT NULL, answer TEXT NOT NULL, result TEXT NOT NULL,
    PRIMARY KEY(sitting_id, slot));
CREATE INDEX questions_by_question ON questions(question_set, number);

INSERT INTO sittings VALUES(1, 1772442000, 1772443800, '/data', 'Air Law', 'Air Law Progress Test',
    4, 2, 50, 'Failed', 30, NULL);
INSERT INTO questions VALUES(1, 0, 'Air Law', 1, 'Low', '1', 'Airspace', 'b', 'Wrong');
INSERT INTO questions VALUES(1, 1, 'Air Law', 2, 'Low', '1', 'Airspace', 'a', 'Correct');
INSERT INTO questions VALUES(1, 2, 'Air Law', 3, 'Low', '1', 'Rules of the Air', 'c', 'Correct');
INSERT INTO questions VALUES(1, 3, 'Air Law', 4, 'Low', '1', 'Rules of the Air', 'd', 'Wrong');

INSERT INTO sittings VALUES(2, 1772618400, 1772620200, '/data', 'Meteorology', 'Met Quiz, "short"',
    3, 2, 90, 'Passed', 12.5, 70);
INSERT INTO questions VALUES(2, 0, 'Meteorology', 1, 'High', '1', 'Clouds', 'a', 'Correct');
INSERT INTO questions VALUES(2, 1, 'Meteorology', 2, 'High', '1', 'Clouds', 'b', 'Correct');
INSERT INTO questions VALUES(2, 2, 'Meteorology', 3, 'High', '1', '', '', 'No Attempt');

INSERT INTO sittings VALUES(3, 1772794800, 1772796600, '/data', 'Air Law', 'Air Law Progress Test',
    4, 2, 62, 'Failed', 29.875, 75);
INSERT INTO questions VALUES(3, 0, 'Air Law', 1, 'Low', '1', 'Airspace', 'c', 'Wrong');
INSERT INTO questions VALUES(3, 1, 'Air Law', 2, 'Low', '1', 'Airspace', 'c', 'Wrong');
INSERT INTO questions VALUES(3, 2, 'Air Law', 3, 'Low', '1', 'Rules of the Air', 'c', 'Correct');
INSERT INTO questions VALUES(3, 3, 'Air Law', 5, 'Low', '1', 'Rules of the Air', 'a', 'Correct');

INSERT INTO sittings VALUES(4, 1772971200, 1772973000, '/data', 'Meteorology', 'Met Quiz, "short"',
    3, 2, 70, 'Passed', 8, 70);
INSERT INTO questions VALUES(4, 0, 'Meteorology', 1, 'High', '1', 'Clouds', 'c', 'Wrong');
INSERT INTO questions VALUES(4, 1, 'Meteorology', 2, 'High', '1', 'Clouds', 'b', 'Correct');
INSERT INTO questions VALUES(4, 2, 'Meteorology', 3, 'High', '1', '', 'a', 'Correct');

INSERT INTO sittings VALUES(5, 1773147600, 1773149400, '/data', 'Air Law', 'Air Law Progress Test',
    4, 3, 80, 'Passed', 20.25, 75);
INSERT INTO questions VALUES(5, 0, 'Air Law', 1, 'Low', '1', 'Airspace', 'd', 'Wrong');
INSERT INTO questions VALUES(5, 1, 'Air Law', 2, 'Low', '1', 'Airspace', 'a', 'Correct');
INSERT INTO questions VALUES(5, 2, 'Air Law', 4, 'Low', '1', 'Rules of the Air', 'b', 'Correct');
INSERT INTO questions VALUES(5, 3, 'Air Law', 5, 'Low', '1', 'Rules of the Air', 'a', 'Correct');

PRAGMA user_version = 2;
COMMIT;
