# What the command-line tests share: a scratch folder with a configuration
# folder of its own, counters, and small checks. Sourced with the path to
# torvesa as $1.
torvesa="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# A configuration folder of our own: the language is what we write there.
export XDG_DATA_HOME="$tmp/datos" HOME="$tmp"
config="$XDG_DATA_HOME/TORVESAPLUS/TORVESAPLUS/TORVESA_CONFIG.txt"
mkdir -p "$(dirname "$config")"

pasadas=0
fallos=0
ok() { pasadas=$((pasadas + 1)); }
mal() { fallos=$((fallos + 1)); echo "FAIL: $*"; }

# run ARGS...: leaves stdout in $tmp/out, stderr in $tmp/err, the exit code in $rc
run() { "$torvesa" "$@" >"$tmp/out" 2>"$tmp/err"; rc=$?; }
espera_rc() { [ "$rc" -eq "$1" ] && ok || mal "$2: exit code $rc, expected $1 ($(head -c 400 "$tmp/err"))"; }
contiene() { grep -qF -- "$1" "$tmp/$2" && ok || mal "$3: '$1' not in $2 ($(head -c 400 "$tmp/$2"))"; }
no_contiene() { grep -qF -- "$1" "$tmp/$2" && mal "$3: '$1' in $2" || ok; }

idioma() { printf 'PRECIOAPUESTA=2.5\r\nIDIOMA=%s\r\n' "$1" >"$config"; }
