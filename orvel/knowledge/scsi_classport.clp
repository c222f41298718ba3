; Errors of SCSI class and port drivers (match key "SCSICLASSPORT").

(defmodule mdKRS_ScsiClassPort (import mdOrVEL ?ALL))

(defrule mdKRS_ScsiClassPort::Enroll
  (ORVEL ENROLLMENT FILENAME ?file)
  =>
  (make-instance of clKRS_Errlog
    (FileName ?file)
    (ModuleName mdKRS_ScsiClassPort)
    (Priority 5)
    (Interests "SCSICLASSPORT")))

(defrule mdKRS_ScsiClassPort::DriverError
  (ORVEL INFERENCE)
  (object (is-a clsENT_Errlog) (ObjectID ?event) (MatchKeys $? "SCSICLASSPORT" $?))
  =>
  (make-instance of clsRPT_Errlog
    (TheoryID "SCSI-0001")
    (BriefDescription "SCSI driver error")
    (FullDescription "A SCSI class or port driver logged an I/O error. Check the device, its cabling and its termination.")
    (EntityType "SCSI Device")
    (EntityName (str-cat ?event))
    (SourceRule "mdKRS_ScsiClassPort::DriverError"))
  (bind ?*NewRpt* 1))
