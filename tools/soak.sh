#!/usr/bin/env bash
# Plays at random in the city on each seed, for so many simulated minutes, reading the scene's size and the memory in
# use at even points. Fails on a crash, a failed callback, a hang, a hero out of the world or held inside its solids, a
# body whose position or speed is no number, a view buried in a solid, a game that stands still with nothing to press,
# a count that keeps growing, or a taken instance of a pool left within a vacant one.
# Usage: tools/soak.sh [BUILD_FOLDER [MINUTES [SEED...]]]  (by default build, 30 minutes, seeds 1 to 10)
#        tools/soak.sh --judge LEEWAY SECONDS_BETWEEN VALUE...  (the growth rule alone, on readings in order)
#
# What is judged, and why so:
# - The pools' stock (their instances, vacant and taken, with all their parts) is left out of the object count. It
#   starts with every kind that the city takes, made up to its stock within the first seconds: the vehicles, drivers and
#   people that the parking places, the traffic and the crowd bring out are stocked for the most that the city is likely
#   to have out at once (a few more when play goes beyond that), their brains and weapon kits for all of them taking
#   them at once, and the other kinds grow with the most of each that is out at once, within the pools' limits: a pool
#   asked for more than that fails, and so does the soak. Over the readings taken ten minutes or more into a city it is
#   held to its own leeway, by the whole of its rise over them a minute (the median rise passes over steps that come
#   one reading in three), and the report names the pools that gained instances there. The monkey's trips to the menu
#   build the city anew, so that many runs have no city ten minutes old: the stock is also judged over the run's own
#   readings in the city after its tenth minute there, every seed alike, by what rises beyond the most that any reading
#   before had held (a city built again fills its pools anew up to about what the one before held, which is no
#   growth), a minute of those readings' span, to the same leeway. It is read three times as
#   often as the rest, in the city's own time as play goes on: a city that a trip to the menu cut short leaves more
#   readings ten minutes into it, and one whose tenth minute fell just before a reading loses less of its span. The report also
#   names the pools with taken instances lying within vacant ones (what held them went back without them), and any
#   such instance fails the seed: each is lost to its pool while its holder waits, and the pool makes another in its
#   place. With the stocks sized by the
#   most out so far, eight seeds of thirty minutes rose there by 2 to 163 objects a minute, mostly the cars and the
#   people's looks reaching new highs; with the city's kinds sized by what the city can have out, by 0 to 63, nearly all
#   of it the people's brains and the civilians' kits, whose pools doubled at each new high of them out at once; with
#   those stocked too, by 0 to 6 on eight seeds (by up to 24 on one seed of a run with only the fighting brain stocked,
#   none of it brains or kits), where kinds seldom out (a look's ragdoll of some 30 objects, a pick-up, a blast's effect,
#   a sound) first went beyond their most and took three spares each; a kind of many objects now takes one. Flat is then a few such steps in the twenty minutes judged: the leeway of 30 holds those, and
#   fails the pools that kept doubling on the seeds where they rose by 32 to 63.
# - The heap is judged net of the stock's share: each pool's instances times the heap that one of them takes, weighed
#   by `weigh-pools` as each pool is first met (the median over five clones made as the pool makes them, so that an
#   engine table that happens to grow under one of them does not count).
# - It is also judged net of two tables that fill as play goes on and are read as they stand: the navigation tiles,
#   baked ahead by a thread as fast as the machine allows and joined as paths reach new ground (up to the whole city),
#   and the skeletons' tables of bones, which grow as each figure first plays a clip that names more of them (up to
#   every bone of every pooled figure). Heap profiles of long play showed these two as the largest part of the heap's
#   rise that the pools' weights leave out.
# - The library's assets are judged as they are: templates made on first use, a few hundred in all.
# - Only readings taken in the city count: one taken while the monkey is in the menu says nothing of the city's growth.
# A count keeps growing when, over the second half of the run, the median of its rises from one reading to the next
# stands above its leeway. The heap's rises are taken from one reading to the next within one city, over the readings
# ten minutes or more into it: a city built again after a trip to the menu fills up anew, and in a run that went to the
# menu half-way the second half is mostly that. Where the cities leave too few such rises, the same is taken over the
# readings three minutes or more into each city, past its filling: the second half of a run whose cities each lasted
# under ten minutes is mostly new cities filling up, and judged so, seed 7 of a run with no leak rose by 68 KiB a
# minute, where its cities three minutes in rose by 10. A city built and left nine times with nothing played keeps the
# same heap at the same age (within 0.7 MB, after a step of 1.4 MB at the first trip to the menu), so a leak shows in
# the play within a city: one KiB a second put in by hand lifted the eight seeds' median by this rule from 6 to 53 KiB a
# minute. Only where no rule leaves enough rises is the heap judged over the second half as the other counts are. A leak
# that grows with the cities built and not with play is not judged. A leak rises at every reading; the filling of the
# first minutes is over by then, and the median passes over a one-off step, over the fall of a trip to the menu and over
# the heap's step after one (the engine's tables keep the size of the largest scene so far). Over ten seeds of thirty
# minutes, with 24 readings, that median was at most 32 objects and 0 assets a minute. The heap's still moves with play,
# as what is in use around the hero comes and goes: with the popups built with the city, -11 to 31 KiB a minute over
# nine seeds, with a median of 7 (2 to 94 before, when each popup's first showing added a step). That is more than one
# seed can tell a slow leak from, so each seed is held to a wide leeway, and eight or more seeds together to a narrow
# one for their median: a leak of one KiB a second of play, put in to try the rule on two trees, lifted each seed by 42
# to 58 KiB a minute and the median of ten from 45 to 96 and from 65 to 111. The leeways are the heap's goal for long
# play: no seed over 60 KiB a minute, and the median of eight under 20. (The less the monkey plays and the more it sits
# in menus, the less a leak in play shows.)
set -uo pipefail
readonly kReadings=24 kFewestJudged=16
readonly kNames=(scene sceneSeconds objects poolStock assets heapKiB poolHeapKiB navKiB skeletonKiB residentMiB)
# Leeways a minute. The heap's is for one seed alone; the seeds' is for the median of so many or more.
readonly kObjectsLeeway=60 kStockLeeway=30 kAssetsLeeway=0.5 kHeapLeewayKiB=60 kSeedsHeapLeewayKiB=20 kFewestSeedsForMedian=8
# The heap is judged, and the pools' stock reported, over the readings taken this long into a city, from one to the
# next within one city, when they give so many rises.
readonly kSettledSeconds=600 kFewestSettledRises=7
# Where the cities leave too few of those, the heap is judged from this far into each city, past its filling.
readonly kFilledSeconds=180
# The pools' stock is also read as play goes on, this many times in the scene's time between two of the other
# readings, so that a city that a trip to the menu has cut short still leaves readings ten minutes into it. It is
# judged by the whole of its rise, which rare steps show as well over fewer readings, where those rises span this many
# of the other readings' intervals or more.
readonly kStockReadingsBetween=3 kFewestStockSpans=4
# Seeds played at once; SOAK_PARALLEL may ask for more on a machine with cores to spare.
readonly kParallel=${SOAK_PARALLEL:-3}
# The heap in use is what the allocator has handed out and not had back. A block freed into the allocator's cache for
# its thread still counts as handed out, and those caches fill as play goes on, by some hundreds of KiB over a run:
# without them the heap in use is the program's own.
readonly kAllocatorTunables=glibc.malloc.tcache_count=0

# rate SECONDS_BETWEEN VALUE...: the median rise a minute from one reading to the next, from the middle reading on
# (from the first with FROM_FIRST=1). A "|" among the values parts two cities: no rise is taken across it.
rate() {
    awk -v from_first="${FROM_FIRST-0}" 'BEGIN {
        minutes = ARGV[1] / 60
        for (i = from_first ? 2 : int((ARGC + 1) / 2); i < ARGC - 1; ++i)
            if (ARGV[i] != "|" && ARGV[i + 1] != "|") rise[++count] = ARGV[i + 1] - ARGV[i]
        if (!count) { printf "0.0"; exit }
        for (i = 2; i <= count; ++i)
            for (j = i; j > 1 && rise[j - 1] > rise[j]; --j) { swap = rise[j]; rise[j] = rise[j - 1]; rise[j - 1] = swap }
        median = count % 2 ? rise[(count + 1) / 2] : (rise[count / 2] + rise[count / 2 + 1]) / 2
        printf "%.1f", median / minutes
    }' "$@"
}

# gain SECONDS_BETWEEN VALUE...: all the rises from one reading to the next, falls taken off, a minute of the readings'
# span (a "|" parts two cities, as for `rate`). A count that grows in rare steps has a median rise of nothing.
gain() {
    awk 'BEGIN {
        for (i = 2; i < ARGC - 1; ++i)
            if (ARGV[i] != "|" && ARGV[i + 1] != "|") { total += ARGV[i + 1] - ARGV[i]; ++count }
        printf "%.1f", count ? total / (count * ARGV[1] / 60) : 0
    }' "$@"
}

# rises VALUE...: how many rises `rate` takes with FROM_FIRST=1.
rises() {
    local count=0 i values=("$@")
    for ((i = 1; i < ${#values[@]}; ++i)); do [[ ${values[i - 1]} != "|" && ${values[i]} != "|" ]] && ((++count)); done
    echo $count
}

# pools_grown POOLS...: the instances that each pool gained from one reading to the next (each reading an object of pool
# names and their instances, a "|" parting two cities), most first, or "none".
pools_grown() {
    printf '%s\n' "$@" | awk '
        /^\|$/ { split("", last); next }
        {
            split("", now)
            text = $0
            while (match(text, /"[^"]+":-?[0-9]+/)) {
                entry = substr(text, RSTART + 1, RLENGTH - 1)
                text = substr(text, RSTART + RLENGTH)
                split(entry, part, "\":")
                now[part[1]] = part[2]
            }
            if (length(last)) for (name in now) if (now[name] > last[name]) gained[name] += now[name] - last[name]
            split("", last)
            for (name in now) last[name] = now[name]
        }
        END {
            for (name in gained) print gained[name], name
        }' | sort -k1,1nr -k2 | awk '{ list = list (NR > 1 ? ", " : "") $2 " +" $1 } END { print NR ? list : "none" }'
}

# settled_stock SCENE SECONDS STOCK...: the stock at the readings taken ten minutes or more into a city, a "|" parting two
# cities (one built again after a trip to the menu starts its filling anew).
settled_stock() {
    awk -v settled=$kSettledSeconds 'BEGIN {
        city = 0; last_city = -1; last_age = -1
        for (i = 1; i + 2 < ARGC; i += 3) {
            scene = ARGV[i]; age = ARGV[i + 1]
            if (scene != "GameMode" || age < last_age) ++city
            last_age = scene == "GameMode" ? age : -1
            if (scene != "GameMode" || age < settled) continue
            if (last_city >= 0 && last_city != city) printf "| "
            last_city = city
            printf "%s ", ARGV[i + 2]
        }
    }' "$@"
}

# stock_beyond SECONDS_BETWEEN SCENE SECONDS STOCK...: of the stock's readings in the city after the run's tenth minute
# there (its own time in the city, menus left out), the rises beyond the most that any reading before had held, a
# minute of those readings' span, and their number. A city built again fills its pools anew up to about what the one
# before held: only what goes beyond that is growth.
stock_beyond() {
    awk -v between="$1" -v settled=$kSettledSeconds 'BEGIN {
        for (i = 2; i + 2 < ARGC; i += 3) {
            if (ARGV[i] != "GameMode") continue
            stock = ARGV[i + 2]
            if (++readings * between > settled) {
                ++judged
                if (stock > most) gained += stock - most
            }
            if (stock > most) most = stock
        }
        printf "%.1f %d", judged ? gained / (judged * between / 60) : 0, judged
    }' "$@"
}

# pools_stranded POOLS...: of each pool, the most of its taken instances that lay within vacant ones at one reading, or
# "none". One is lost to its pool for as long as what held it stays vacant.
pools_stranded() {
    printf '%s\n' "$@" | awk '
        {
            text = $0
            while (match(text, /"[^"]+":[0-9]+/)) {
                split(substr(text, RSTART + 1, RLENGTH - 1), part, "\":")
                text = substr(text, RSTART + RLENGTH)
                if (part[2] > most[part[1]]) most[part[1]] = part[2]
            }
        }
        END { for (name in most) print most[name], name }' | sort -k1,1nr -k2 |
        awk '{ list = list (NR > 1 ? ", " : "") $2 " " $1 } END { print NR ? list : "none" }'
}

# keeps_growing LEEWAY SECONDS_BETWEEN VALUE...: does the count rise by more than the leeway a minute?
keeps_growing() {
    awk -v rate="$(rate "${@:2}")" -v leeway="$1" 'BEGIN { exit !(rate > leeway) }'
}

if [[ ${1-} == --judge ]]; then
    shift
    echo "rate $(rate "${@:2}")"
    keeps_growing "$@" && exit 1
    exit 0
fi

playtest=${1:-$(dirname "$0")/../build}/playtest
minutes=${2:-30}
seeds=("${@:3}")
((${#seeds[@]})) || seeds=({1..10})
seconds_between=$((minutes * 60 / kReadings))
stock_seconds_between=$(awk -v between=$seconds_between -v parts=$kStockReadingsBetween 'BEGIN { print between / parts }')

# city_readings_from AGE: the heap net at the readings taken so many seconds or more into a city, a "|" parting two
# cities (reads city_ages, city_nets and city_of, the readings in the city in order).
city_readings_from() {
    local i last=-1
    for ((i = 0; i < ${#city_ages[@]}; ++i)); do
        ((city_ages[i] >= $1)) || continue
        ((last >= 0 && last != city_of[i])) && printf '| '
        last=${city_of[i]}
        printf '%s ' "${city_nets[i]}"
    done
}

soak_seed() {
    local seed=$1 output status
    output=$({
        echo "sample-stock $stock_seconds_between"
        echo enter-city
        for ((i = 0; i < kReadings; ++i)); do
            echo "monkey $seconds_between"
            echo stock-samples
            echo weigh-pools
            printf 'state %s\n' "${kNames[@]}"
            echo state poolInstances
            echo state poolsStranded
        done
    } | GLIBC_TUNABLES=$kAllocatorTunables timeout $((minutes * 60 + 600)) "$playtest" --seed "$seed" - 2>&1)
    status=$?
    # A reading is a number, or the scene's name in quotes.
    local readings=($(grep -E '^([0-9]+|"[A-Za-z]+")$' <<<"$output" | tr -d '"'))
    # Each pool's instances at a reading, as one object of names and counts.
    local pool_readings=() stranded_readings=()
    mapfile -t pool_readings < <(grep -E '^\{' <<<"$output" | sed -n '1~2p')
    mapfile -t stranded_readings < <(grep -E '^\{' <<<"$output" | sed -n '2~2p')
    # The stock's own readings: the scene, its seconds and the stock, in order.
    local stock_readings=($(grep -E '^stock ' <<<"$output" | cut -d' ' -f2-))
    local problem=$(grep -E '^playtest:' <<<"$output" | head -1)
    ((status == 124)) && problem="hung"
    ((status != 0)) && [[ -z $problem ]] && problem="ended with status $status"
    local counts=${#kNames[@]}
    ((${#readings[@]} == kReadings * counts && ${#pool_readings[@]} == kReadings &&
        ${#stranded_readings[@]} == kReadings)) ||
        problem=${problem:-"missing readings"}

    local report="seed $seed:" count i
    local -A values
    for ((count = 0; count < counts; ++count)); do
        values[${kNames[count]}]=""
        for ((i = count; i < ${#readings[@]}; i += counts)); do values[${kNames[count]}]+=" ${readings[i]}"; done
        report+=" ${kNames[count]}${values[${kNames[count]}]};"
    done
    if [[ -z $problem ]]; then
        local scenes=(${values[scene]}) ages=(${values[sceneSeconds]}) objects=(${values[objects]})
        local stock=(${values[poolStock]})
        local assets=(${values[assets]}) heap=(${values[heapKiB]}) pool_heap=(${values[poolHeapKiB]})
        local nav=(${values[navKiB]}) skeletons=(${values[skeletonKiB]})
        local outside=() library=() heap_net=() settled_pools=() settled_city=-1 city=0
        local city_ages=() city_nets=() city_of=()
        for ((i = 0; i < kReadings; ++i)); do
            # A city built again starts its filling anew.
            if [[ ${scenes[i]} != GameMode ]] || ((i > 0 && ages[i] < ages[i - 1])); then ((++city)); fi
            [[ ${scenes[i]} == GameMode ]] || continue
            local net=$((heap[i] - pool_heap[i] - nav[i] - skeletons[i]))
            city_ages+=(${ages[i]}) city_nets+=($net) city_of+=($city)
            if ((ages[i] >= kSettledSeconds)); then
                if ((settled_city >= 0 && settled_city != city)); then
                    settled_pools+=("|")
                fi
                settled_city=$city
                settled_pools+=("${pool_readings[i]}")
            fi
            outside+=($((objects[i] - stock[i])))
            library+=(${assets[i]})
            heap_net+=($net)
        done
        if ((${#outside[@]} < kFewestJudged)); then
            problem="only ${#outside[@]} readings in the city"
        else
            local between=$seconds_between
            report+=" a minute, the objects outside the pools rise by $(rate $between "${outside[@]}"), the assets by"
            # The heap within each city, over the readings from the latest age of a city that leaves enough rises
            # (ten minutes, then its filling's end), or over the second half of the run when none does.
            local judged_heap=("${heap_net[@]}") heap_from_first=0 heap_from_age
            for heap_from_age in $kSettledSeconds $kFilledSeconds; do
                local from_age=($(city_readings_from $heap_from_age))
                if (($(rises "${from_age[@]}") >= kFewestSettledRises)); then
                    judged_heap=("${from_age[@]}") heap_from_first=1
                    break
                fi
            done
            local heap_rate=$(FROM_FIRST=$heap_from_first rate $between "${judged_heap[@]}")
            report+=" $(rate $between "${library[@]}") and the heap net of the pools, tiles and bones by $heap_rate KiB"
            if ((heap_from_first)); then
                report+=" ($((heap_from_age / 60)) minutes or more into a city"
            else
                report+=" (over the second half"
            fi
            # The median passes over rare steps; the whole rise over the same readings is told beside it, unjudged.
            local gained_heap=("${judged_heap[@]}")
            ((heap_from_first)) || gained_heap=("${judged_heap[@]:$(((${#judged_heap[@]} + 3) / 2 - 2))}")
            report+="; its whole rise there $(gain $between "${gained_heap[@]}") KiB);"
            echo "$heap_rate" >"$rate_file"
            keeps_growing $kObjectsLeeway $between "${outside[@]}" && problem="the objects outside the pools keep growing"
            keeps_growing $kAssetsLeeway $between "${library[@]}" && problem=${problem:-"the assets keep growing"}
            FROM_FIRST=$heap_from_first keeps_growing $kHeapLeewayKiB $between "${judged_heap[@]}" &&
                problem=${problem:-"the heap keeps growing"}
            local settled_stock=($(settled_stock "${stock_readings[@]}"))
            if (($(rises "${settled_stock[@]}") >= kFewestStockSpans * kStockReadingsBetween)); then
                local stock_gain=$(gain $stock_seconds_between "${settled_stock[@]}")
                report+=" ten minutes into a city, the pools' stock by $stock_gain"
                awk -v gain="$stock_gain" -v leeway=$kStockLeeway 'BEGIN { exit !(gain > leeway) }' &&
                    problem=${problem:-"the pools' stock keeps growing ten minutes into a city"}
            else
                report+=" only $(rises "${settled_stock[@]}") rises ten minutes into a city"
            fi
            report+=", gained by $(pools_grown "${settled_pools[@]}");"
            local beyond=($(stock_beyond $stock_seconds_between "${stock_readings[@]}"))
            if ((beyond[1] >= kFewestStockSpans * kStockReadingsBetween)); then
                report+=" after the run's tenth minute in the city, the stock beyond its most before by ${beyond[0]}"
                report+=" (${beyond[1]} readings);"
                awk -v gain="${beyond[0]}" -v leeway=$kStockLeeway 'BEGIN { exit !(gain > leeway) }' &&
                    problem=${problem:-"the pools' stock keeps growing after the run's tenth minute in the city"}
            else
                report+=" after the run's tenth minute in the city, only ${beyond[1]} readings of the stock;"
            fi
            local stranded=$(pools_stranded "${stranded_readings[@]}")
            report+=" taken instances left within vacant ones: $stranded;"
            [[ $stranded == none ]] || problem=${problem:-"taken instances lay within vacant ones"}
        fi
    fi
    echo "$report ${problem:-ok}"
    [[ -z $problem ]]
}

# A leak in play lifts every seed's rate, while play moves each seed its own way: the median of the seeds tells a slow
# leak best.
seeds_heap_grows() {
    local rates=($(cat "$workspace"/*.rate 2>/dev/null))
    ((${#rates[@]} >= kFewestSeedsForMedian)) || return 1
    local median=$(printf '%s\n' "${rates[@]}" | sort -g | awk '{ rate[NR] = $1 }
        END { print NR % 2 ? rate[(NR + 1) / 2] : (rate[NR / 2] + rate[NR / 2 + 1]) / 2 }')
    echo "over ${#rates[@]} seeds, the median heap net of the pools, tiles and bones rises by $median KiB a minute"
    awk -v rate="$median" -v leeway=$kSeedsHeapLeewayKiB 'BEGIN { exit !(rate > leeway) }'
}

workspace=$(mktemp -d)
trap 'rm -rf "$workspace"' EXIT
for seed in "${seeds[@]}"; do
    while (($(jobs -rp | wc -l) >= kParallel)); do wait -n; done
    { rate_file=$workspace/$seed.rate soak_seed "$seed" >"$workspace/$seed.report" || touch "$workspace/$seed.failed"; } &
done
wait
status=0
for seed in "${seeds[@]}"; do
    cat "$workspace/$seed.report"
    [[ -e $workspace/$seed.failed ]] && status=1
done
if seeds_heap_grows; then
    echo "the heap keeps growing on every seed"
    status=1
fi
exit $status
