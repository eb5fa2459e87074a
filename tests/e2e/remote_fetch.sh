#!/usr/bin/env bash
# Another machine's values through --print-values --host, from a real node exporter on loopback,
# read directly and through a real Prometheus server's /federate: the processors, interfaces and
# mount points agree with this machine's own --print-values (the exporter reads the same /proc).
# The exporter asks for a password, given in the address; a wrong one is refused. A server that
# never answers, one that sends 100 MB and one that sends garbage end the run with status 1 in
# time, naming the address and why.
set -u
trumbel=$1
. "$(dirname "$0")/lib.sh"
need prometheus-node-exporter prometheus python3 curl openssl

home=$(mktemp -d)
export TRUMBEL_HOME=$home/
pids=()
# unshare --fork ignores SIGTERM; killed, it takes the exporter with it (--kill-child).
trap '{ kill -KILL "${pids[@]}"; wait; } 2>/dev/null; rm -rf "$home" ${clock_guard:+"$clock_guard"}' EXIT
free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
fetch() { curl -sfm 1 "$1"; }
# processors, interface names and mount points of a --print-values listing, one per line
summary() {
  awk -F'\t' '$1 == "param" && $2 == 2 { n++ } $1 == "net" { print "net", $5 }
    $1 == "drive" { print "drive", $5 } END { print "cpus", n }' | sort
}

# Every interface and mount, as this machine lists them; in a process namespace of its own, so
# the mounts it reads (those of its process 1) are the test's. It asks for a password.
port=$(free_port)
hash=$(python3 -W ignore -c 'import crypt; print(crypt.crypt("s3cret", crypt.mksalt(crypt.METHOD_BLOWFISH)))')
printf 'basic_auth_users:\n  watcher: %s\n' "$hash" >"$home/web.yml"
unshare --pid --fork --kill-child --mount --mount-proc prometheus-node-exporter \
  --web.listen-address="127.0.0.1:$port" --web.config.file="$home/web.yml" \
  --collector.netdev.device-exclude='^$' \
  --collector.filesystem.mount-points-exclude='^/(dev|proc|sys)($|/)' >"$home/exporter.log" 2>&1 &
pids+=($!)
wait_for 10 fetch "http://watcher:s3cret@127.0.0.1:$port/metrics" ||
  fail "the exporter did not start: $(cat "$home/exporter.log")"

here=$("$trumbel" --print-values | summary)
there=$("$trumbel" --print-values --host "http://watcher:s3cret@127.0.0.1:$port/metrics" \
  2>"$home/err") || fail "the exporter could not be read: $(cat "$home/err")"
"$trumbel" --print-values --host "http://watcher:wrong@127.0.0.1:$port/metrics" 2>"$home/err" &&
  fail "a wrong password was let through"
grep -q "HTTP 401" "$home/err" && ! grep -q wrong "$home/err" || fail "wrong password: $(cat "$home/err")"
[ "$(summary <<<"$there")" = "$here" ] ||
  fail "the exporter's machine differs from this one:$(diff <(echo "$here") <(summary <<<"$there"))"
load=$(awk -F'\t' '$1 == "param" && $2 == 2 && $3 == 0 { print $6 }' <<<"$there")
awk -v r="$load" 'BEGIN { exit !(r >= 0 && r <= 100) }' || fail "CPU load $load is no percentage"

web=$(free_port)
cat >"$home/prometheus.yml" <<EOF
global: {scrape_interval: 1s}
scrape_configs:
  - job_name: node
    basic_auth: {username: watcher, password: s3cret}
    static_configs: [{targets: ['127.0.0.1:$port']}]
EOF
prometheus --config.file="$home/prometheus.yml" --storage.tsdb.path="$home/tsdb" \
  --web.listen-address="127.0.0.1:$web" >"$home/prometheus.log" 2>&1 &
pids+=($!)
federate="http://127.0.0.1:$web/federate?match%5B%5D=%7Binstance%3D%22127.0.0.1%3A$port%22%7D"
scraped() { fetch "$federate" | grep -q node_cpu_seconds_total; }
wait_for 30 scraped || fail "prometheus did not scrape the exporter: $(tail -5 "$home/prometheus.log")"
sleep 1.5 # a second scrape, so the server holds a rate's worth
through=$("$trumbel" --print-values --host "http://127.0.0.1:$web" --instance "127.0.0.1:$port" \
  2>"$home/err") || fail "the exporter could not be read through prometheus: $(cat "$home/err")"
[ "$(summary <<<"$through")" = "$here" ] ||
  fail "the machine through prometheus differs:$(diff <(echo "$here") <(summary <<<"$through"))"

# https is used as given, and a certificate nobody vouches for is refused.
tls=$(free_port)
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$home/key.pem" -out "$home/cert.pem" -days 1 \
  -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 2>/dev/null
printf 'tls_server_config: {cert_file: %s, key_file: %s}\n' "$home/cert.pem" "$home/key.pem" >"$home/tls.yml"
prometheus-node-exporter --web.listen-address="127.0.0.1:$tls" --web.config.file="$home/tls.yml" \
  >"$home/tls.log" 2>&1 &
pids+=($!)
wait_for 10 curl -sfkm 1 "https://127.0.0.1:$tls/metrics" || fail "no https exporter: $(cat "$home/tls.log")"
"$trumbel" --print-values --host "https://127.0.0.1:$tls/metrics" 2>"$home/err" &&
  fail "a self-signed certificate was trusted"
grep -q "https://127.0.0.1:$tls/metrics: SSL" "$home/err" || fail "self-signed: $(cat "$home/err")"

for mode_why in "silent:応答がありません" "huge:応答が大きすぎます" "garbage:ノードの測定値ではありません"; do
  mode=${mode_why%%:*}
  exec {out}< <(exec python3 "$(dirname "$0")/hostile_server.py" "$mode")
  pids+=($!)
  read -r -t 5 hport <&$out || fail "the $mode server did not start"
  address=http://127.0.0.1:$hport/metrics
  start=$(now_ms)
  "$trumbel" --print-values --host "$address" >/dev/null 2>"$home/err"
  rc=$?
  took=$(($(now_ms) - start))
  [ $rc -eq 1 ] || fail "$mode server: status $rc"
  grep -qF "$address" "$home/err" && grep -q "${mode_why#*:}" "$home/err" ||
    fail "$mode server: $(cat "$home/err")"
  [ "$took" -lt 7000 ] || fail "$mode server: took $took ms"
  echo "$mode server: status 1 after $took ms: $(cat "$home/err")"
done
echo PASS
