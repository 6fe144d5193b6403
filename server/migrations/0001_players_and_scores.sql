-- Players are known by a device name and a token; only the token's SHA-256 is kept.
CREATE TABLE players (
    id          BIGSERIAL PRIMARY KEY,
    device_name TEXT NOT NULL UNIQUE CHECK (length(device_name) BETWEEN 1 AND 40),
    token_hash  BYTEA NOT NULL UNIQUE,
    created_at  TIMESTAMPTZ NOT NULL DEFAULT now()
);

-- Each player's best verified run of each level, with the record that proved it.
CREATE TABLE scores (
    player_id    BIGINT NOT NULL REFERENCES players (id) ON DELETE CASCADE,
    level        TEXT NOT NULL,
    time_seconds DOUBLE PRECISION NOT NULL CHECK (time_seconds > 0),
    stars        INTEGER NOT NULL CHECK (stars BETWEEN 1 AND 3),
    seed         BIGINT NOT NULL,
    run          TEXT NOT NULL,
    submitted_at TIMESTAMPTZ NOT NULL DEFAULT now(),
    PRIMARY KEY (player_id, level)
);
CREATE INDEX scores_by_level_and_time ON scores (level, time_seconds, submitted_at);
