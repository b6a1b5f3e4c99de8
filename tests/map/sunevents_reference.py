"""Prints the reference rows of sunevents_test.cpp. Run once, by hand, with
Debian's python3-astral 1.6.1 and python3-tz; the output was pasted into the
test, which never runs this:

    /usr/bin/python3 tests/map/sunevents_reference.py

The Sun's declination and equation of time come from astral's own copy of the
NOAA solar calculator's formulas, evaluated at each instant (astral's
sunrise_utc takes the Sun's place at 00:00 UTC of the date for the whole day,
and its solar_elevation adds refraction). From them the geometric altitude is
sampled every 30 s across the local day and each crossing of -0.833 degrees
is bisected to a millisecond: a search with nothing in common with the one in
map/sunevents.cpp but the formulas. The local day's bounds come from the
system's time-zone data through pytz (2026f when the rows were made) or,
for the made-up zones, from the offsets written below; the test writes the
same offsets out by hand."""
import datetime
import math

import astral
import pytz

A = astral.Astral()
H0 = -0.833
MS_DAY = 86400000
MS_HOUR = 3600000
EPOCH = datetime.datetime(1970, 1, 1, tzinfo=pytz.utc)


def altitude(ms, lat, lon_west):
    t = A._jday_to_jcentury(ms / MS_DAY + 2440587.5)
    decl = math.radians(A._sun_declination(t))
    true_solar_minutes = (ms % MS_DAY) / 60000.0 + A._eq_of_time(t) - 4.0 * lon_west
    hour_angle = math.radians(true_solar_minutes / 4.0 - 180.0)
    la = math.radians(lat)
    s = math.sin(la) * math.sin(decl) + math.cos(la) * math.cos(decl) * math.cos(hour_angle)
    return math.degrees(math.asin(max(-1.0, min(1.0, s))))


def zone(name):
    tz = pytz.timezone(name)

    def offset(ms):
        at = EPOCH + datetime.timedelta(milliseconds=ms)
        return int(at.astimezone(tz).utcoffset().total_seconds())
    return offset


def fixed(hours):
    return lambda ms: int(hours * 3600)


def switch(at_ms, before_hours, after_hours):
    return lambda ms: int((before_hours if ms < at_ms else after_hours) * 3600)


def utc(y, mo, d, h=0, mi=0, s=0):
    return int((datetime.datetime(y, mo, d, h, mi, s, tzinfo=pytz.utc) - EPOCH).total_seconds()) * 1000


def first_instant_at(local, offset):
    """The first instant whose local time is `local` or later."""
    samples = range(local - 16 * MS_HOUR, local + 16 * MS_HOUR + 1, 5 * 60000)
    exact = [local - offset(t) * 1000 for t in samples]
    exact = [t for t in exact if t + offset(t) * 1000 == local]
    if exact:
        return min(exact)
    hi = next(t for t in samples if t + offset(t) * 1000 >= local)
    lo = hi - 5 * 60000
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if mid + offset(mid) * 1000 >= local:
            hi = mid
        else:
            lo = mid
    return hi


def crossings(start, end, lat, lon_west):
    found = []
    step = 30000
    t, f = start, altitude(start, lat, lon_west) - H0
    while t < end:
        t2 = min(t + step, end)
        f2 = altitude(t2, lat, lon_west) - H0
        if (f >= 0) != (f2 >= 0):
            lo, hi = t, t2
            while hi - lo > 1:
                mid = (lo + hi) // 2
                if ((altitude(mid, lat, lon_west) - H0) >= 0) == (f2 >= 0):
                    hi = mid
                else:
                    lo = mid
            if hi < end:
                found.append(("rise" if f2 >= 0 else "set", hi))
        t, f = t2, f2
    return found, altitude(start, lat, lon_west) - H0 >= 0


EU = "Europe/Berlin"
# name, latitude N, longitude W, local date, offsets in the test, offsets here
ROWS = [
    ("Quito, equinox", -0.1807, 78.4678, (2026, 3, 20), "FixedOffset<-5>", fixed(-5)),
    ("0 N 0 E, equinox", 0.0, 0.0, (2026, 9, 23), "FixedOffset<0>", fixed(0)),
    ("Singapore, December solstice", 1.2897, -103.8501, (2026, 12, 21), "FixedOffset<8>",
     zone("Asia/Singapore")),
    ("Helsinki, midsummer", 60.1699, -24.9384, (2026, 6, 21), "EasternEurope",
     zone("Europe/Helsinki")),
    ("Helsinki, midwinter", 60.1699, -24.9384, (2026, 12, 21), "EasternEurope",
     zone("Europe/Helsinki")),
    ("60 S 45 W, December solstice", -60.0, 45.0, (2026, 12, 21), "FixedOffset<-3>", fixed(-3)),
    ("60 S 45 W, June solstice", -60.0, 45.0, (2026, 6, 21), "FixedOffset<-3>", fixed(-3)),
    ("Berlin, 23-hour day", 52.52, -13.405, (2026, 3, 29), "CentralEurope", zone(EU)),
    ("Berlin, 25-hour day", 52.52, -13.405, (2026, 10, 25), "CentralEurope", zone(EU)),
    ("Apia, UTC+13", -13.8333, 171.7667, (2026, 6, 21), "FixedOffset<13>", zone("Pacific/Apia")),
    ("Kiritimati, UTC+14", 1.8721, 157.4278, (2026, 1, 1), "FixedOffset<14>",
     zone("Pacific/Kiritimati")),
    ("Houston, 1969", 29.7604, 95.3698, (1969, 7, 20), "FixedOffset<-5>", zone("America/Chicago")),
    ("Tromso, equinox", 69.6496, -18.9560, (2026, 3, 20), "CentralEurope", zone("Europe/Oslo")),
    ("Tromso, midsummer", 69.6496, -18.9560, (2026, 6, 21), "CentralEurope", zone("Europe/Oslo")),
    ("Tromso, midwinter", 69.6496, -18.9560, (2026, 12, 21), "CentralEurope", zone("Europe/Oslo")),
    ("Tromso, rises, sets next day", 69.6496, -18.9560, (2026, 5, 16), "CentralEurope",
     zone("Europe/Oslo")),
    ("Tromso, sets after midnight", 69.6496, -18.9560, (2026, 5, 17), "CentralEurope",
     zone("Europe/Oslo")),
    ("Tromso, sets twice", 69.6496, -18.9560, (2026, 7, 27), "CentralEurope",
     zone("Europe/Oslo")),
    ("Tromso, 21 minutes of Sun", 69.6496, -18.9560, (2026, 11, 27), "CentralEurope",
     zone("Europe/Oslo")),
    ("Syowa, June solstice", -69.0, -39.58, (2026, 6, 21), "FixedOffset<3>", fixed(3)),
    ("Syowa, December solstice", -69.0, -39.58, (2026, 12, 21), "FixedOffset<3>", fixed(3)),
    ("Syowa, rises, sets next day", -69.0, -39.58, (2026, 11, 22), "FixedOffset<3>", fixed(3)),
    ("Syowa, 27 minutes of Sun", -69.0, -39.58, (2026, 5, 30), "FixedOffset<3>", fixed(3)),
    # Made-up clock changes around Tromso's sunsets near midnight.
    ("Tromso, clocks forward at noon", 69.6496, -18.9560, (2026, 5, 16), "ForwardAtNoon",
     switch(utc(2026, 5, 16, 12), 1, 2)),
    ("Tromso, clocks back at midnight", 69.6496, -18.9560, (2026, 5, 16), "BackAtMidnight",
     switch(utc(2026, 5, 16, 22), 2, 1)),
    ("Tromso, midnight skipped", 69.6496, -18.9560, (2026, 5, 17), "MidnightSkipped",
     switch(utc(2026, 5, 16, 22, 30), 1, 2)),
]

NOTES = {
    "Tromso, sets twice": ["Sets at 00:14 and at 23:59 local time: the last is given."],
    "Tromso, clocks forward at noon": [
        "The sunset at 00:03 the next day, at UTC+2, falls on this day only when",
        "the day's 25th hour is kept; moved into the next day when it is 23 hours."],
    "Tromso, midnight skipped": [
        "The day starts at 00:30, with the clock change: its sunset at 23:03 UTC+1",
        "belongs to the day before."],
}

# Instants for SunAltitude: name, latitude N, longitude W, UTC instant.
ALTITUDES = [
    ("0 N 0 E, equinox noon", 0.0, 0.0, utc(2026, 3, 20, 12, 7, 30)),
    ("Berlin, June morning", 52.52, -13.405, utc(2026, 6, 21, 7)),
    ("Tromso, midnight Sun", 69.6496, -18.9560, utc(2026, 6, 21, 22, 45)),
    ("Sydney, winter morning", -33.8688, -151.2093, utc(2026, 6, 21, 0)),
    ("Quito, night", -0.1807, 78.4678, utc(2026, 1, 1, 6)),
    ("South Pole, December", -90.0, 0.0, utc(2026, 12, 21, 18)),
    ("Houston, 1969", 29.7604, 95.3698, utc(1969, 7, 20, 20, 17, 40)),
    ("Honolulu, 2099", 21.3069, 157.8583, utc(2099, 12, 31, 23, 59, 59)),
]


def cpp_instant(ms):
    t = EPOCH + datetime.timedelta(milliseconds=round(ms / 1000) * 1000)
    return f"Utc({t.year}, {t.month}, {t.day}, {t.hour}, {t.minute}, {t.second})"


def main():
    # The altitude above agrees with astral's own at 00:00 UTC (where its
    # solar_elevation reads the time right) high in the sky (where it adds no
    # refraction).
    at = datetime.datetime(2026, 4, 10, tzinfo=pytz.utc)
    ms = utc(2026, 4, 10)
    assert abs(A.solar_elevation(at, 7.5, 178.0) - altitude(ms, 7.5, -178.0)) < 1e-9

    for name, lat, lon_west, (y, m, d), cpp_zone, offset in ROWS:
        midnight = utc(y, m, d)
        start = first_instant_at(midnight, offset)
        end = first_instant_at(midnight + MS_DAY, offset)
        events, up = crossings(start, end, lat, lon_west)
        rises = [t for kind, t in events if kind == "rise"]
        sets = [t for kind, t in events if kind == "set"]
        rise = cpp_instant(rises[0]) if rises else "kNone"
        set_ = cpp_instant(sets[-1]) if sets else "kNone"
        kind = "RisesOrSets" if events else ("UpAllDay" if up else "DownAllDay")
        for line in NOTES.get(name, []):
            print(f"    // {line}")
        print(f'    {{{{"{name}", {lat}, {lon_west}, {{{y}, {m}, {d}}}, {cpp_zone}}},\n'
              f'     {{{rise}, {set_}, SunDayKind::{kind}}}}},')
    print()
    for name, lat, lon_west, ms in ALTITUDES:
        print(f'    {{"{name}", {lat}, {lon_west}, {cpp_instant(ms)}, '
              f'{altitude(ms, lat, lon_west):.6f}}},')


if __name__ == "__main__":
    main()
