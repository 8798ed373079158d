# The front door: each target does all set-up on a fresh Debian 12 machine first.
.PHONY: run test check bench fuzz dist setup

run: setup
	scripts/run.sh

test: setup
	scripts/test.sh

# The quick loop while changing code: the native preset's build and tests, in about a minute.
check: setup
	scripts/check.sh

bench: setup
	scripts/bench.sh

# The fuzz targets for a minute each, or FUZZ_SECONDS.
fuzz: setup
	scripts/fuzz.sh $(or $(FUZZ_SECONDS),60)

# The zip, the installer and the Debian package in dist/, each checked.
dist: setup
	scripts/dist.sh

setup:
	@scripts/setup.sh
