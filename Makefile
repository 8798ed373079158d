# The front door: each target does all set-up on a fresh Debian 12 machine first.
.PHONY: run test bench setup

run: setup
	scripts/run.sh

test: setup
	scripts/test.sh

bench: setup
	scripts/bench.sh

setup:
	@scripts/setup.sh
