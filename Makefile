# The front door: each target does all set-up on a fresh Debian 12 machine first.
.PHONY: run test setup

run: setup
	scripts/run.sh

test: setup
	scripts/test.sh

setup:
	@scripts/setup.sh
