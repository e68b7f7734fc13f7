# Sourced by the load scripts: starts PROGRAM in "fg" with its console kept
# open on a pipe in the folder $work (fd 3 is the console; "exit" on it
# stops the service), sets $service_pid, and waits until it answers on
# port 225.
start_service() {
  mkfifo "$work/console"
  "$1" fg <"$work/console" >"$work/service.out" 2>&1 &
  service_pid=$!
  exec 3>"$work/console"
  for _ in $(seq 1 500); do
    curl -s -o /dev/null http://127.0.0.1:225/api/v2/languages && break
    sleep 0.02
  done
}
