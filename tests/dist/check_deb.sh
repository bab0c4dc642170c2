#!/bin/sh
# Checks Kolva's Debian packages, as a .changes file lists them: the program
# reports the package's version and is built with Debian's hardening (full
# RELRO with BIND_NOW, fortified functions, the stack protector), and lintian
# finds nothing against Debian's policy in the source or the binary packages,
# pedantic notes and information included, but for what waits on a public
# home (below).
#   check_deb.sh CHANGES
set -eu
changes="$1"
deb="${changes%.changes}.deb"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"
program="$root/usr/bin/kolva"
version=$(dpkg-deb --field "$deb" Version)
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)" = "kolva $version" ] ||
    { echo "kolva --version does not say $version"; exit 1; }
readelf --dynamic "$program" | grep -q 'FLAGS.*BIND_NOW' || { echo "no BIND_NOW"; exit 1; }
readelf --program-headers "$program" | grep -q GNU_RELRO || { echo "no RELRO"; exit 1; }
symbols=$(readelf --dyn-syms --wide "$program")
echo "$symbols" | grep -q '__[a-z]*_chk@' || { echo "no fortified functions"; exit 1; }
echo "$symbols" | grep -q '__stack_chk_fail@' || { echo "no stack protector"; exit 1; }
# Everything lintian says is shown. Two findings, each on one release only,
# are no fault of the package, and each is let pass only in the one form
# that says so:
# - appstream-metadata-validation-failed (Debian 13): AppStream 1.0 wants the
#   metainfo to name a homepage, and Kolva has no public home yet. It passes
#   only where the package's metainfo passes validate_metainfo.sh, which lets
#   that one warning pass and no other.
# - newer-standards-version (Debian 12): its lintian knows Debian's policy up
#   to 4.6.2; the package follows today's stable release's, which Debian 13's
#   lintian would otherwise call out of date.
set -- --pedantic --display-info --tag-display-limit 0
# A build chroot and CI run it as root, of which it would warn.
[ "$(id -u)" -ne 0 ] || set -- "$@" --allow-root
lintian "$@" "$changes" >"$root/lintian" || true
cat "$root/lintian"
excused='^$'
if "$(dirname "$0")/validate_metainfo.sh" "$root/usr/share/metainfo/org.kolva.Kolva.metainfo.xml" \
    >/dev/null 2>&1; then
    excused="$excused|^W: kolva: appstream-metadata-validation-failed "
fi
standards=$(sed -n 's/^Standards-Version: //p' "${changes%_*.changes}.dsc" | sed 's/[.]/[.]/g')
excused="$excused|^W: kolva source: newer-standards-version $standards [(]current is 4[.]6[.]2[)]$"
if grep -v -E "$excused" "$root/lintian" | grep -q .; then
    echo "lintian reports the above on $(basename "$changes")"
    exit 1
fi
echo "package: $(basename "$deb") $version hardened; lintian reports nothing else"
